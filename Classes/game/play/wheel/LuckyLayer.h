#pragma once

#include <list>

#include "ui/windows/BaseWindowUI.h"

/// The lucky wheel. It turns once, shows what was won, gives it, and closes.
class LuckyLayer : public PopUpWindow {
public:
    static LuckyLayer* create() { return createRef<LuckyLayer>(); }
    /// A `LUCKY_ITEM_` value, by the wheel's odds.
    static int getRandomResult();
    bool init() override;

    /// Results drawn beforehand; the wheel stops on the first.
    std::list<int>& getLuckyResults() { return _luckyResults; }
    /// The ball that the change-ball sector lends; 0 draws one.
    void setChangeBallTargetID(int id) { _changeBallTargetId = id; }
    float getWheelRotation() const;

private:
    SpriteButton* _addButton(const char* frame, const char* textId, int column, std::function<void()> onClick);
    /// An unknown code is replaced by a draw.
    void setResult(int code);
    void _startTurn();
    void playTurnEffect(float);
    void _afterTurn();
    void popUpResult();
    void _effectResult();
    void playVideo();
    void _payConsolation();

    Sprite* _wheel = nullptr;
    std::list<int> _luckyResults;
    int _result = 0;
    int _changeBallTargetId = 0;
    float _targetAngle = 0;
    float _lastTickRotation = 0;
};

/// Says what the wheel has given.
class LuckyResultWindowUI : public BaseWindowUI {
public:
    static LuckyResultWindowUI* create() { return createRef<LuckyResultWindowUI>(); }
    bool init() override;
    void setResult(int code);

private:
    Sprite* _resultIcon = nullptr;
    VeltoLabel* _resultLabel = nullptr;
};
