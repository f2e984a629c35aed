/*
 * Makes the moving scenery behind the menu: clouds that drift to the right and bricks that bob up
 * and down. Both layers run by actions on their own nodes, so the caller only adds them and has
 * nothing to update. Clouds come and go, added by a repeating action on their layer and removing
 * themselves, while the bricks are a fixed set that stays.
 */
#include "game/screens/home/HomeScenery.h"

#include <optional>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "game/common/Sprites.h"

namespace {

constexpr float kCloudMargin = 122;
constexpr float kCloudFade = 0.7f;

// The brick's lower edge moves between low and high, as createBrickLayer anchors it at the bottom.
struct Brick {
    const char* frame;
    float x, low, high;
};
constexpr Brick kBricks[] = {
    {"home_zk_8.png", 29, 1039, 1079},  {"home_zk_4.png", 53, 765, 805},   {"home_zk_5.png", 98, 901, 941},
    {"home_zk_6.png", 183, 1005, 1045}, {"home_zk_2.png", 188, 700, 740},  {"home_zk_9.png", 305, 930, 960},
    {"home_zk_7.png", 360, 1050, 1070}, {"home_zk_3.png", 482, 969, 1009}, {"home_zk_1.png", 570, 710, 770},
    {"home_zk_2.png", 595, 1012, 1072},
};

Node* createLayer(Size size) {
    Node* layer = Node::create();
    layer->setContentSize(size);
    // Lets a fade that runs on the layer reach the sprites in it.
    layer->setCascadeOpacityEnabled(true);
    return layer;
}

/// Clear of the cloud before it.
float drawCloudHeight() {
    // Static, so it is remembered from cloud to cloud and across layers. After a height of 700,
    // draws from 601 to 799 are repeated, while 600 and 800 pass.
    static std::optional<int> previous;
    int height = 0;
    do {
        height = Random::between(400, 1100);
    } while (previous && std::abs(height - *previous) < 100);
    previous = height;
    return static_cast<float>(height);
}

void addCloud(Node* layer, bool first) {
    Sprite* cloud = addSprite(layer, "home_bg_yun.png", {});
    cloud->setScale(Random::between(0.5f, 1.f));
    cloud->setFlippedX(Random::between(0, 1) == 0);
    const float way = layer->getContentSize().width + kCloudMargin;
    // In a layer 640 wide, way is 762, so a first cloud starts between -122 and 462 and a later
    // one no further right than 262.
    cloud->setPositionX(Random::between(-kCloudMargin, way - (first ? 300.f : 500.f)));
    cloud->setPositionY(drawCloudHeight());
    cloud->setOpacity(0);

    const float life = Random::between(14.f, 28.f);
    // The time left between the two fades. A life of 14 seconds leaves 12.6, so the cloud stays
    // for 4.2 to 12.6 and has faded out no later than its drift ends.
    const float longestStay = life - 2 * kCloudFade;
    cloud->runAction(Sequence::create(FadeTo::create(kCloudFade, 180),
                                      DelayTime::create(Random::between(longestStay / 3, longestStay)),
                                      FadeOut::create(kCloudFade), RemoveSelf::create()));
    cloud->runAction(Sequence::create(MoveBy::create(life, {way, 0}), RemoveSelf::create()));
}

}  // namespace

// Starts at a random height and first goes to one end at the given speed, which must not be 0;
// only then does the regular loop begin. Between 700 and 740 at speed 8 a full leg takes 5
// seconds, and a start at 715 reaches 700 after 1.875.
void bobForever(Node* node, float x, float low, float high, float speed) {
    node->setPosition(x, Random::between(low, high));
    const bool downFirst = Random::between(0, 1) == 1;
    const Vec2 first(x, downFirst ? low : high);
    const Vec2 second(x, downFirst ? high : low);
    const auto toAndFro = [=, leg = (high - low) / speed] {
        node->runAction(
            RepeatForever::create(Sequence::create(MoveTo::create(leg, second), MoveTo::create(leg, first))));
    };
    node->runAction(Sequence::create(MoveTo::create(std::abs(first.y - node->getPositionY()) / speed, first),
                                     CallFunc::create(toAndFro)));
}

Node* createCloudLayer(Size size) {
    Node* layer = createLayer(size);
    // Three at once, so that the sky is not empty until the timer's first cloud after 4 seconds.
    for (int i = 0; i < 3; ++i) addCloud(layer, true);
    layer->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(4), CallFunc::create([layer] { addCloud(layer, false); }))));
    return layer;
}

Node* createBrickLayer(Size size) {
    Node* layer = createLayer(size);
    for (const auto& [frame, x, low, high] : kBricks) {
        Sprite* brick = addSprite(layer, frame, {});
        brick->setAnchorPoint(Anchor::kBottom);
        bobForever(brick, x, low, high, Random::between(7.f, 14.f));
        // Has to follow bobForever, which sets the height. Lower bricks come in front: one at 700
        // gets -700 and covers one at 740 with -740. The order stays as it is while they bob.
        brick->setLocalZOrder(-static_cast<int>(brick->getPositionY()));
    }
    return layer;
}
