#include "ui/windows/ShieldLayer.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kFadeTag = 429514;
constexpr int kBackgroundZOrder = -1;

/// A sprite that shows `node` as it looks now, or null when there is nothing to capture.
RefPtr<Sprite> photograph(Node* node) {
    RenderTexture* shot = GameUtils::screenShot(node);
    if (!shot) return nullptr;
    RefPtr<Sprite> picture = shot->getSprite();
    picture->removeFromParent();
    return picture;
}

}  // namespace

ShieldLayer* ShieldLayer::create() {
    return createRef<ShieldLayer>();
}

ShieldLayer* ShieldLayer::createWithGaussianConfig(Node* target) {
    return createRef<ShieldLayer>(ShieldLayerType::Gaussian, target, nullptr);
}

ShieldLayer* ShieldLayer::createWithImageConfig(SpriteFrame* frame) {
    return createRef<ShieldLayer>(ShieldLayerType::Image, nullptr, frame);
}

ShieldLayer* ShieldLayer::createWithImageConfig(const std::string& frameName) {
    return createWithImageConfig(SpriteFrameCache::getInstance()->findSpriteFrame(frameName));
}

bool ShieldLayer::init() {
    return _init(ShieldLayerType::Opacity, nullptr, nullptr);
}

bool ShieldLayer::_init(ShieldLayerType firstType, Node* target, SpriteFrame* frame) {
    if (!Layout::init()) return false;
    setContentSize(Director::getInstance()->getVisibleSize());
    setCascadeOpacityEnabled(true);
    switch (firstType) {
        case ShieldLayerType::Opacity:
            setToOpacity();
            break;
        case ShieldLayerType::Gaussian:
            setToGaussian(target);
            break;
        case ShieldLayerType::Image:
            setToImage(frame);
            break;
    }
    _addListeners();
    setVisible(false);
    return true;
}

void ShieldLayer::_addListeners() {
    keyboardListener = KeyListener::create();
    keyboardListener->onKeyPressed = keyboardListener->onKeyReleased = [this](KeyCode, Event* event) {
        if (swallowKeys) event->stopPropagation();
    };
    getEventDispatcher()->addListener(keyboardListener, this);

    touchListener = TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [](Touch*, Event*) { return true; };
    getEventDispatcher()->addListener(touchListener, this);

    setLowerLayerTouchKeyDisabled(false);
}

void ShieldLayer::setLowerLayerTouchKeyDisabled(bool disabled) {
    keyboardListener->setEnabled(disabled);
    touchListener->setEnabled(disabled);
}

void ShieldLayer::showUp() {
    if (!getParent()) return;
    shown = true;
    setLowerLayerTouchKeyDisabled(true);
    setVisible(true);
    if (type == ShieldLayerType::Gaussian && autoCapture) captureBackGroundForGaussian();

    stopActionByTag(kFadeTag);
    setOpacity(fadeTime > 0 ? 0 : 255);
    if (fadeTime > 0) runAction(FadeIn::create(fadeTime), kFadeTag);
    if (const auto callback = onShowUp) callback();
}

void ShieldLayer::hideDown() {
    shown = false;
    stopActionByTag(kFadeTag);
    runAction(Sequence::create(FadeOut::create(std::max(fadeTime, 0.0f)), Hide::create()), kFadeTag);
    setLowerLayerTouchKeyDisabled(false);
    if (const auto callback = onHideDown) callback();
}

void ShieldLayer::setToOpacity() {
    type = ShieldLayerType::Opacity;
    _setBackgroundSprite(nullptr);
    setSolidBackGround(Color4B(0, 0, 0, dimOpacity));
}

void ShieldLayer::setOpacityInOpacityType(uint8_t opacity) {
    dimOpacity = opacity;
    if (type == ShieldLayerType::Opacity) setBackGroundColorOpacity(opacity);
}

void ShieldLayer::setToImage(SpriteFrame* frame) {
    type = ShieldLayerType::Image;
    setBackGroundColorType(BackGroundColorType::None);
    _setBackgroundSprite(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void ShieldLayer::setToGaussian(Node* target) {
    type = ShieldLayerType::Gaussian;
    gaussianTarget = target;
    setBackGroundColorType(BackGroundColorType::None);
    _setBackgroundSprite(nullptr);
    if (shown) captureBackGroundForGaussian();
}

void ShieldLayer::setGaussianSetting(float radius, float sampleNumber, BlendFunc blend) {
    blurRadius = radius;
    blurSampleNumber = sampleNumber;
    blurBlend = blend;
    if (backgroundSprite) backgroundSprite->setBlendFunc(blend);
}

void ShieldLayer::captureBackGroundForGaussian() {
    _setBackgroundSprite(nullptr);
    const RefPtr<Sprite> sharp = photograph(gaussianTarget);
    if (!sharp) return;

    // The blur is too costly to run every frame, so it is baked into a second picture.
    GameUtils::makeSpriteBlur(sharp, blurRadius, blurSampleNumber);
    sharp->setAnchorPoint(Anchor::kBottomLeft);
    sharp->setPosition(0, 0);
    const RefPtr<Sprite> blurred = photograph(sharp);
    if (!blurred) return;
    blurred->setBlendFunc(blurBlend);
    _setBackgroundSprite(blurred);
}

void ShieldLayer::_setBackgroundSprite(Sprite* sprite) {
    if (backgroundSprite) backgroundSprite->removeFromParent();
    backgroundSprite = sprite;
    if (!sprite) return;
    sprite->setPosition(getContentSize().centre());
    addChild(sprite, kBackgroundZOrder);
}
