#pragma once

#include <functional>
#include <string>

#include "engine/render/LayerColor.h"

class Event;
class Sprite;
class SpriteButton;
class Touch;
class TouchListener;

/// A promotional picture that pops up over a dimmed screen, until a touch sends it away.
class KeepAd : public LayerColor {
public:
    static constexpr int kFirstPay = -1;
    static constexpr int kUnlockAll = 0;
    static constexpr int kShare = 1;

    /// An id above these is a day of the sign-in.
    static KeepAd* create(int id);
    using LayerColor::init;
    virtual bool init(int id);
    void onExit() override;

    /// Also records the sign-in day of this showing.
    virtual void showUp();
    /// Ends with the panel removing itself.
    virtual void hideDownAndClear();
    void setOnHiddenCallback(std::function<void()> callback) { onHidden = std::move(callback); }

protected:
    virtual bool _onTouchBegan(Touch* touch, Event* event);
    void _popIn();
    SpriteButton* _addCloseButton();
    SpriteButton* _addBreathingButton(const char* frame, Vec2 position, std::function<void()> onClick);

    Sprite* picture = nullptr;
    bool shown = false;

private:
    RefPtr<TouchListener> touchListener;
    std::function<void()> onHidden;
};

/// Tells how many shares the gift still takes.
class ShareKeepAd : public KeepAd {
public:
    using KeepAd::init;
    bool init() override;
    void showUp() override { _popIn(); }
};

/// Sells all the balls at once.
class UnlockAllKeepAd : public KeepAd {
public:
    using KeepAd::init;
    bool init() override;
    void showUp() override;
    void hideDownAndClear() override;

protected:
    bool _onTouchBegan(Touch* touch, Event* event) override;

private:
    void _refreshButton();
    void _onUnlockAll();

    SpriteButton* closeButton = nullptr;
    SpriteButton* unlockButton = nullptr;
};

/// Advertises the gift for a first purchase.
class FirstPayKeepAd : public KeepAd {
public:
    using KeepAd::init;
    bool init() override;

private:
    void _onGoGift();
};
