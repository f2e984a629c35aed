#pragma once

#include "ui/windows/BaseWindow.h"

class VeltoLoadingBar;

/// The bar that shows while a rewarded video loads.
class WaitingBarUI : public BaseWindow {
public:
    using BaseWindow::showUp;
    virtual void showUp(bool hideFrame);
    /// A video may be over before the window has quite opened; it then closes as soon as it has.
    void hideDown() override;

    VeltoLoadingBar* getVeltoLoadingBar() const { return bar; }
    void setPercent(float percent);
    void setPercentSlow(float percent);
    float getPercent() const;
    float getPercentShown() const;
    bool isInChangeRate() const;
    /// Fills the bar from empty in this many seconds.
    void restartLoadingBarInDuration(float seconds);
    void stopLoadingBarRunInDuration();
    void stopLoadingBar();
    void pauseLoadingBar();
    void resumeLoadingBar();

private:
    void _addUIItems() override;

    VeltoLoadingBar* bar = nullptr;
    Node* barFrame = nullptr;
};

/// Says why there is no video.
class WatingTipWindow : public BaseWindow {
public:
    static WatingTipWindow* create();
    /// `network` blames the connection, and otherwise the video.
    void refreshTipInfo(bool network);

private:
    void _addUIItems() override;

    VeltoLabel* body = nullptr;
};
