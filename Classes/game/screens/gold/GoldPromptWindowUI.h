#pragma once

#include <string>

#include "ui/windows/BaseWindow.h"

/// Says that the gold is not enough, and offers a video for some.
class GoldPromptWindowUI : public BaseWindow {
public:
    static GoldPromptWindowUI* create();
    /// Shows one over a window, whose keys and buttons are off meanwhile. A `place` names that window for analytics.
    static void showOver(Node* opener, KeyTargetsPackage& openerKeys, const std::string& place = "");

private:
    void _addUIItems() override;
    void _onFreeGold();
};
