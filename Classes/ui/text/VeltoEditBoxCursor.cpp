#include "ui/text/VeltoEditBoxCursor.h"

#include "engine/actions/Actions.h"

namespace {
constexpr int kBlinkTag = 22;
constexpr float kBlinkPeriod = 0.8f;
}  // namespace

VeltoEditBoxCursor* VeltoEditBoxCursor::create() {
    return createRef<VeltoEditBoxCursor>();
}

bool VeltoEditBoxCursor::init() {
    if (!Label::init()) return false;
    setSystemFontSize(20);
    setString("|");
    setAnchorPoint({0.1f, 0.42f});
    setVisible(false);
    return true;
}

void VeltoEditBoxCursor::resume() {
    if (started) Label::resume();
}

void VeltoEditBoxCursor::start() {
    if (!getActionByTag(kBlinkTag)) runAction(RepeatForever::create(Blink::create(kBlinkPeriod, 1)), kBlinkTag);
    started = true;
    resume();
}

void VeltoEditBoxCursor::stop() {
    started = false;
    pause();
    setVisible(false);
}
