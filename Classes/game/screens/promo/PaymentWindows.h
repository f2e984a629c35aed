#pragma once

#include "ui/windows/BaseWindow.h"
#include "ui/windows/BaseWindowUI.h"

/// Asks whether to pay through the store or the phone operator. The answer's callback runs once the window has hidden.
class PayMethodWindowUI : public BaseWindowUI {
public:
    using Callback = std::function<void()>;

    bool init() override;

    void setChannelMethod() { _offer(true, false); }
    void setOperMethod() { _offer(false, true); }
    void setMixMethod() { _offer(true, true); }
    void setOnChannelCallback(Callback callback) { onChannel = std::move(callback); }
    void setOnOperCallback(Callback callback) { onOperator = std::move(callback); }
    void setOnCloseCallback(Callback callback) { onClose = std::move(callback); }

private:
    void _offer(bool channel, bool phoneOperator);
    void _answer(const Callback& callback);

    SpriteButton* channelButton = nullptr;
    SpriteButton* operatorButton = nullptr;
    Callback onChannel;
    Callback onOperator;
    Callback onClose;
};

/// Offers to restore purchases. The game does that at every launch, so the button has nothing left to do.
class RestorePurchaseWindow : public BaseWindow {
protected:
    void _addUIItems() override;
};
