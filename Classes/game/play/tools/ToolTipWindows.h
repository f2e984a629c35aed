#pragma once

#include <string>

#include "ui/windows/BaseWindowUI.h"

/// Explains a tool each time it is selected, until the player asks not to be told again.
class ToolTipWindow : public BaseWindowUI {
protected:
    /// The texts are "STEM_1" to "STEM_5": title, body, footnote and the two buttons. A `picture` takes the footnote's
    /// place.
    bool _initWithTexts(const std::string& stem, float bodySize, const char* picture = nullptr);
    virtual void _onNeverMind() = 0;
};

class GoldHammerWindowUI : public ToolTipWindow {
public:
    bool init() override { return _initWithTexts("hammer_tips", 24, "play_itemwind_cz.png"); }

private:
    void _onNeverMind() override;
};

class EagleEyeWindowUI : public ToolTipWindow {
public:
    bool init() override { return _initWithTexts("eye_tips", 23); }

private:
    void _onNeverMind() override;
};

class ThunderBoltWindowUI : public ToolTipWindow {
public:
    bool init() override { return _initWithTexts("thunder_tips", 24); }

private:
    void _onNeverMind() override;
};

class CriWaterWindowUI : public ToolTipWindow {
public:
    bool init() override { return _initWithTexts("water_tips", 26); }

private:
    void _onNeverMind() override;
};
