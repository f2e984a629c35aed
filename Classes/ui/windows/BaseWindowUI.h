#pragma once

#include "ui/windows/PopUpWindow.h"

/// The standard-size pop-up that most dialogs build on.
class BaseWindowUI : public PopUpWindow {
public:
    /// Where action buttons go on the panel: one alone, and the left and right of a pair.
    static constexpr Vec2 BUTTON0_POS{320, 88};
    static constexpr Vec2 BUTTON1_POS{193, 88};
    static constexpr Vec2 BUTTON2_POS{444, 88};

    bool init() override;
    /// A window that has left the scene never swallows touches again.
    void onExit() override;
};
