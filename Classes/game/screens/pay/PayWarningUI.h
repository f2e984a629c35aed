#pragma once

#include <initializer_list>
#include <string>

#include "ui/windows/BaseWindowUI.h"

/// A message with up to two buttons: the wait for a payment, a warning, or a question. Choose a mode with one of the
/// `go` operations before showing it. It never closes or removes itself.
class PayWarningUI : public BaseWindowUI {
public:
    /// The numbers of the texts for `goWarning` and `goWarningChoice`.
    enum Message { kNoWebTime = 11, kTimerNearlyFullForGold = 12, kTimerNearlyFullForVideo = 13 };

    static PayWarningUI* create();
    bool init() override;

    void goWaitResult();
    /// Asks whether to stop waiting.
    void goWarningCancel();
    void goWarningChoice(int message);
    void goWarning(int message);
    /// Has no button: the owner must hide it.
    void goWaitItemCome();
    void goNotice(const std::string& key, const std::string& text, bool twoButtons);

    void setSuccessCallback(std::function<void()> callback) { successHook = std::move(callback); }
    void setCancelCallback(std::function<void()> callback) { cancelHook = std::move(callback); }
    void onSuccess();
    void onCancel();
    void setTextSize(int size);

private:
    struct Button {
        SpriteButton* node = nullptr;
        VeltoLabel* caption = nullptr;
    };
    struct Answer {
        Button& button;
        int text;
        std::function<void()> action;
    };

    Button _addButton(const char* frame, Vec2 position, int column, float textSize);
    /// The last answer is selected, and is what Back presses.
    void _ask(const std::string& text, std::initializer_list<Answer> answers);
    void _neverMindAndHideDown(const std::string&) { hideDown(); }

    std::function<void()> cancelHook;
    std::function<void()> successHook;
    Button left;
    Button right;
    Button centre;
    VeltoLabel* message = nullptr;
};
