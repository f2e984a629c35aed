#pragma once

#include "ui/windows/PopUpWindow.h"

/// The tall pop-up, for lists and calendars.
class BaseLongWindowUI : public PopUpWindow {
public:
    bool init() override;
};
