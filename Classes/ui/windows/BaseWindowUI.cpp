#include "ui/windows/BaseWindowUI.h"

#include "engine/events/EventDispatcher.h"

bool BaseWindowUI::init() {
    return _initWithPanel({"public_bg01.png", "public_bg_pattern_1.png", {320, 408}, {560, 395}});
}

void BaseWindowUI::onExit() {
    PopUpWindow::onExit();
    getEventDispatcher()->removeListener(touchBlocker);
}
