#include "ui/windows/PopUpWindow.h"

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr float kPopStep = 0.1f;
constexpr float kOvershoot = 1.1f;

/// A missing frame gives an empty sprite, so that the window can still be built and closed.
Sprite* spriteOf(const char* frame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : Sprite::create();
}

}  // namespace

bool PopUpWindow::_initWithBackground(Sprite* content, uint8_t dimming) {
    if (!initWithColor(Color4B(0, 0, 0, dimming))) return false;
    background = content;
    background->setNormalizedPosition(Anchor::kCentre);
    background->setScale(0);
    addChild(background);
    _addTouchBlocker();
    setVisible(false);
    return true;
}

bool PopUpWindow::_initWithPanel(const PanelStyle& style) {
    if (!_initWithBackground(spriteOf(style.backgroundFrame))) return false;
    localBg = spriteOf(style.patternFrame);
    localBg->setNormalizedPosition(Anchor::kCentre);
    background->addChild(localBg);
    _addTitle(style.titlePosition);
    _addCloseButton(style.closeButtonPosition);
    keyPackage.setButtonsEnabled(false);
    return true;
}

void PopUpWindow::_addTitle(Vec2 position) {
    VeltoLabelSetting setting;
    setting.fontName = "ui/cfont.ttf";
    setting.fontSize = 26;
    setting.shadowColor = Color4B(96, 96, 96, 255);
    setting.shadowOffset = Size(0, -2);
    titleLabel = VeltoLabel::create(setting);
    titleLabel->setFixedWidth(270);
    titleLabel->setAnchorPoint(Anchor::kCentre);
    titleLabel->setPosition(position);
    background->addChild(titleLabel);
}

void PopUpWindow::_addCloseButton(Vec2 position) {
    closeButton = SpriteButton::create("home_button_x.png");
    closeButton->setPosition(position);
    closeButton->setCallback([this] { hideDown(); });
    closeButton->setLogicPosition(1, 1);
    background->addChild(closeButton);
    keyPackage.pushBackButton(closeButton);
    keyPackage.setBackButtonCallbackButton(closeButton);
}

void PopUpWindow::_addTouchBlocker() {
    touchBlocker = TouchListener::create();
    touchBlocker->setSwallowTouches(true);
    touchBlocker->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    touchBlocker->setEnabled(false);
    getEventDispatcher()->addListener(touchBlocker, this);
}

void PopUpWindow::showUp() {
    if (getParent()) setPosition(getParent()->convertToNodeSpace(Vec2()));
    touchBlocker->setEnabled(true);
    setVisible(true);

    auto* switchButtonsOn = CallFunc::create([this] { _onShown(); });
    background->stopAllActions();
    background->setOpacity(0);
    background->setScale(0);
    background->runAction(FadeIn::create(kPopStep));
    background->runAction(
        Sequence::create(ScaleTo::create(kPopStep, kOvershoot), ScaleTo::create(kPopStep, 1), switchButtonsOn));
}

void PopUpWindow::_onShown() {
    keyPackage.resumeKeyListener();
    keyPackage.setButtonsEnabled(true);
}

void PopUpWindow::hideDown() {
    keyPackage.pauseKeyListener();
    keyPackage.setButtonsEnabled(false);

    // A pop-in would switch the buttons back on, and an earlier hide would report a second time.
    background->stopAllActions();
    background->runAction(Sequence::create(ScaleTo::create(kPopStep, kOvershoot), ScaleTo::create(kPopStep, 0)));
    background->runAction(Sequence::create(DelayTime::create(kPopStep), FadeOut::create(kPopStep),
                                           CallFunc::create([this] { _onHidden(); })));
}

void PopUpWindow::_onHidden() {
    // Owners remove the window in the callback.
    const RefPtr<PopUpWindow> keepAlive(this);
    touchBlocker->setEnabled(false);
    if (const auto callback = onHiddenCallback) callback();
    setVisible(false);
}
