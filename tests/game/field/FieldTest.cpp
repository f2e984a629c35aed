/*
 * Prepares the empty field and carries out the helpers that field tests share. Sounds are loaded
 * before the game starts, and the history is emptied last, so a test hears just what it causes
 * itself. Speeds go in and out in pixels and are converted to the metres of Box2D here.
 */
#include "game/field/FieldTest.h"

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/model/AudioSetting.h"
#include "game/play/objects/ObjectCreater.h"

void FieldTest::SetUp() {
    GameTest::SetUp();
    for (const std::string name : {"se_pengzhuang", "se_baoji", "se_diaoluo", "se_gems_die", "se_daji", "se_boom",
                                   "bubble0", "bubble1", "bubble2", "bubble3"}) {
        AudioSetting::getInstance()->preloadTrackSoundWithBlock(0, "audio/" + name + ".mp3");
    }
    startGame();
    clearGrid();
    // Without the game's own callback, a test can move the rows without setting off what follows a
    // move in play.
    grid()->setMoveDownCallback(nullptr);
    takeSounds();
}

BaseBall* FieldTest::addBall(Vec2 position, int id) {
    BaseBall* ball = ObjectCreater::createBallByID(id, position);
    // The ball joins the layer directly and not the volley. The layer holds it, so the plain
    // pointer is good for as long as the ball stays there.
    game->_objectLayer->addChild(ball);
    return ball;
}

void FieldTest::touch(BaseBlock* block, const BaseBall* ball) {
    block->onContact(ball->getB2Body()->GetFixtureList());
    // Or the next sound might be dropped for coming late.
    AudioSetting::getInstance()->flush();
}

void FieldTest::moveDown() {
    grid()->createRowAndMoveDown();
    runSeconds(0.4f);
}

std::vector<std::string> FieldTest::takeSounds() {
    // Flushing brings waiting sounds into the history before it is read and cleared; otherwise
    // they would turn up in the next call.
    AudioSetting::getInstance()->flush();
    std::vector<std::string> names;
    for (const PlayedSound& sound : Audio::getInstance()->getHistory()) {
        const std::string name = std::filesystem::path(sound.file).stem();
        if (name.starts_with("se_") || name.starts_with("bubble")) names.push_back(name);
    }
    Audio::getInstance()->clearHistory();
    return names;
}

bool FieldTest::shows(const Sprite* sprite, const std::string& frame) {
    // Compares the frame objects themselves, which works because the cache hands out one shared
    // frame for a name.
    return sprite->getSpriteFrame() == SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
}

Vec2 FieldTest::velocityOf(const BaseObject* object) {
    return BaseObject::toPixels(object->getB2Body()->GetLinearVelocity());
}

void FieldTest::setVelocity(BaseObject* object, Vec2 velocity) {
    object->getB2Body()->SetLinearVelocity(BaseObject::toMetres(velocity));
}
