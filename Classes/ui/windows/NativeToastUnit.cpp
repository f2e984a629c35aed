#include "ui/windows/NativeToastUnit.h"

#include "engine/actions/Actions.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr int kShowTag = 22;
constexpr int kFadeOutTag = 23;

}  // namespace

NativeToastUnit* NativeToastUnit::create() {
    return createRef<NativeToastUnit>();
}

bool NativeToastUnit::init() {
    if (!Widget::init()) return false;
    setCascadeOpacityEnabled(true);
    VeltoLabel::getDefaultSetting()->init();
    label = VeltoLabel::create();
    label->setAnchorPoint(Anchor::kBottomLeft);
    addChild(label);
    setAnchorPoint(Anchor::kBottom);
    setLayoutGravity(Gravity::CenterHorizontal);
    setOpacity(0);
    return true;
}

void NativeToastUnit::refreshContentSizeByLabel() {
    setContentSize(label->getContentSize());
}

void NativeToastUnit::startFadeInOut(float fadeIn, float show, float fadeOut) {
    if (getActionByTag(kShowTag)) return;
    stopActionByTag(kFadeOutTag);
    auto* leave = CallFunc::create([this, fadeOut] { startFadeOut(fadeOut); });
    runAction(Sequence::create(FadeIn::create(fadeIn), DelayTime::create(show), leave), kShowTag);
}

void NativeToastUnit::startFadeOut(float duration) {
    if (getActionByTag(kFadeOutTag)) return;
    stopActionByTag(kShowTag);
    auto* report = CallFunc::create([this] { _onFadeOutFinished(); });
    runAction(Sequence::create(FadeOut::create(duration), report), kFadeOutTag);
}

void NativeToastUnit::_onFadeOutFinished() {
    if (const FinishedCallback callback = onFadeOutFinished) callback(this);
}
