#include "ui/buttons/SpriteButton.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr int kSmoothScalingTag = -452985;
constexpr int kLowestTagThatSinks = -999;

SpriteFrame* cachedFrame(const std::string& name) {
    return name.empty() ? nullptr : SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

SpriteFrame* frameOrImageFile(const std::string& name) {
    if (auto* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name)) return frame;
    auto* texture = TextureCache::getInstance()->addImage(name);
    return texture ? SpriteFrame::createWithTexture(texture) : nullptr;
}

}  // namespace

VeltoLabelSetting SpriteButton::m_defaultTitleConfig;

SpriteButton* SpriteButton::create() {
    return createRef<SpriteButton>();
}

SpriteButton* SpriteButton::create(const std::string& normal, const std::string& press, const std::string& disabled) {
    return createRef<SpriteButton>(normal, press, disabled);
}

bool SpriteButton::init() {
    if (!Sprite::init()) return false;
    _init();
    return true;
}

bool SpriteButton::init(const std::string& normal, const std::string& press, const std::string& disabled) {
    if (!SpriteButton::init()) return false;
    if (!normal.empty()) setNormalSpriteFrame(frameOrImageFile(normal));
    if (!press.empty()) setPressSpriteFrame(frameOrImageFile(press));
    if (!disabled.empty()) setDisabledSpriteFrame(frameOrImageFile(disabled));
    return true;
}

void SpriteButton::_init() {
    _setupTouchListener();
    setEnabled(true);
    sound = m_defaultSound;
    if (m_isDefaultEnableSmoothScaling) enableSmoothScaling();
    setGuideOwner(this);
}

// Frames

void SpriteButton::setNormalSpriteFrame(SpriteFrame* frame) {
    normalFrame = frame;
    if (status == ButtonStatus::Normal) {
        switchToNormal();
    } else if (status == ButtonStatus::Disabled && (bright || !disabledFrame)) {
        setSpriteFrame(frame);
    }
}

void SpriteButton::setPressSpriteFrame(SpriteFrame* frame) {
    pressFrame = frame;
    if (status == ButtonStatus::Press) switchToPress();
}

void SpriteButton::setDisabledSpriteFrame(SpriteFrame* frame) {
    disabledFrame = frame;
    if (status == ButtonStatus::Disabled) switchToDisabled();
}

void SpriteButton::setNormalSpriteFrame(const std::string& name) {
    setNormalSpriteFrame(cachedFrame(name));
}
void SpriteButton::setPressSpriteFrame(const std::string& name) {
    setPressSpriteFrame(cachedFrame(name));
}
void SpriteButton::setDisabledSpriteFrame(const std::string& name) {
    setDisabledSpriteFrame(cachedFrame(name));
}

void SpriteButton::refreshButtonSize() {
    const SpriteFrame* frame = normalFrame;
    if (status == ButtonStatus::Press) frame = pressFrame;
    if (status == ButtonStatus::Disabled) frame = disabledFrame;
    if (frame) setContentSize(frame->getOriginalSize());
}

Rect SpriteButton::getLocalBox() const {
    return Rect(Vec2(), getContentSize());
}

// Title

VeltoLabel* SpriteButton::getTitleLabel() {
    if (!titleLabel) {
        titleLabel = m_useDefaultTitleConfig ? VeltoLabel::create(m_defaultTitleConfig) : VeltoLabel::createWithNoTTF();
        titleLabel->setAnchorPoint(Anchor::kCentre);
        titleLabel->setNormalizedPosition(m_defaultTitleNormalizedPos);
        addChild(titleLabel);
    }
    return titleLabel;
}

void SpriteButton::removeTitleLabel() {
    if (titleLabel) titleLabel->removeFromParent();
    titleLabel = nullptr;
}

void SpriteButton::setTitleString(const std::string& text) {
    getTitleLabel()->setString(text);
}
void SpriteButton::setTitleStringWithTextID(const std::string& id) {
    getTitleLabel()->setStringWithID(id);
}
void SpriteButton::setTitleTTFFontSize(float size) {
    getTitleLabel()->setFontSize(size);
}

void SpriteButton::setTitleDefaultConfig(const VeltoLabelSetting* setting) {
    m_useDefaultTitleConfig = setting != nullptr;
    if (setting) m_defaultTitleConfig = *setting;
}

VeltoLabelSetting* SpriteButton::getTitleDefaultConfig() {
    return m_useDefaultTitleConfig ? &m_defaultTitleConfig : nullptr;
}

// Status and its looks

void SpriteButton::setEnabled(bool nowEnabled) {
    if (nowEnabled == enabled) return;
    enabled = nowEnabled;
    if (enabled) {
        switchToNormal();
    } else {
        switchToDisabled();
    }
}

void SpriteButton::_changeStatus(ButtonStatus newStatus) {
    if (newStatus == status) return;
    previousStatus = status;
    status = newStatus;
    if (const StatusCallback callback = onStatusChange) callback(previousStatus, status);
}

void SpriteButton::switchToPress() {
    _changeStatus(ButtonStatus::Press);
    if (!_showPressFrame()) _showPressEffect();
    _updateChildrenOffset();
}

void SpriteButton::_showPressEffect() {
    if (lightly) {
        _applyBrightness(pressBrightness);
    } else if (smoothScaling) {
        smoothlyScaledUp = true;
        _easeScaleTo(smoothBaseScale + Vec2(scaleDiff, scaleDiff));
    } else if (!_isScaledByPress()) {
        savedPressScale = Vec2(getScaleX(), getScaleY());
        setScale(savedPressScale.x + scaleDiff, savedPressScale.y + scaleDiff);
    }
}

void SpriteButton::switchToNormal() {
    _changeStatus(ButtonStatus::Normal);
    _showNormalFrame();
    if (_isScaledByPress()) {
        setScale(savedPressScale.x, savedPressScale.y);
    } else if (smoothlyScaledUp) {
        _easeScaleTo(smoothBaseScale);
    }
    savedPressScale = Vec2();
    smoothlyScaledUp = false;
    if (lightly) _applyBrightness(normalBrightness);
    _updateChildrenOffset();
}

void SpriteButton::switchToDisabled() {
    _changeStatus(ButtonStatus::Disabled);
    if (!bright) setSpriteFrame(disabledFrame);
    _updateChildrenOffset();
}

void SpriteButton::_showNormalFrame() {
    if (normalFrame) {
        setSpriteFrame(normalFrame);
    } else {
        setTexture(static_cast<Texture2D*>(nullptr));
    }
}

bool SpriteButton::_showPressFrame() {
    setSpriteFrame(pressFrame);
    return pressFrame.get() != nullptr;
}

void SpriteButton::setBright(bool nowBright) {
    if (nowBright == bright) return;
    bright = nowBright;
    if (enabled) return;
    if (bright) {
        setSpriteFrame(normalFrame);
    } else {
        switchToNormal();
    }
    switchToDisabled();
}

void SpriteButton::_updateChildrenOffset() {
    const bool sunk = status == ButtonStatus::Press;
    if (pressedChildrenOffset == Vec2() || sunk == childrenOffsetApplied) return;
    childrenOffsetApplied = sunk;
    const Vec2 shift = sunk ? pressedChildrenOffset : -pressedChildrenOffset;
    for (const auto& child : getChildren()) {
        if (child->getTag() >= kLowestTagThatSinks) child->setPosition(child->getPosition() + shift);
    }
}

// Eased scale

void SpriteButton::enableSmoothScaling(float time, float baseX, float baseY) {
    smoothScaling = true;
    smoothScalingTime = time;
    smoothBaseScale = Vec2(baseX < 0 ? getScaleX() : baseX, baseY < 0 ? getScaleY() : baseY);
}

void SpriteButton::disableSmoothScaling() {
    if (!smoothScaling) return;
    smoothScaling = false;
    smoothlyScaledUp = false;
    stopSmoothScalingAction();
    setScale(smoothBaseScale.x, smoothBaseScale.y);
}

void SpriteButton::stopSmoothScalingAction() {
    stopActionByTag(kSmoothScalingTag);
}

void SpriteButton::_easeScaleTo(Vec2 scale) {
    stopSmoothScalingAction();
    runAction(Ease::create(Curve::SineIn, ScaleTo::create(smoothScalingTime, scale.x, scale.y)), kSmoothScalingTag);
}

// Brightness

void SpriteButton::setToLightlyButton(bool nowLightly) {
    if (nowLightly == lightly) return;
    lightly = nowLightly;
    if (!lightly) {
        _applyBrightness(1);
    } else if (!hasBrightnessShader) {
        hasBrightnessShader = true;
        GameUtils::makeSpriteBrightness(this, normalBrightness);
    }
}

void SpriteButton::setLightlyButtonBrightness(float normal, float press) {
    normalBrightness = normal;
    pressBrightness = press;
    _applyBrightness(status == ButtonStatus::Press ? press : normal);
}

void SpriteButton::_applyBrightness(float brightness) {
    if (hasBrightnessShader) GameUtils::setSpriteBrightness(this, brightness);
}
