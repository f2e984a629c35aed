#pragma once

#include "engine/render/LayerColor.h"

class TouchListener;

/// The short celebration of gold, or of a ball, that was just won. It goes by itself, or at a tap.
class GoldGiftUI : public LayerColor {
public:
    static GoldGiftUI* create(int gold);
    /// Null for an unknown ball.
    static GoldGiftUI* createWithBall(int ballId);
    static void showGoldGift(Node* parent, int gold);
    static void showBall(Node* parent, int ballId);

    bool init() override;
    virtual bool init(int gold);
    virtual bool initWithBall(int ballId);

    void showUp();
    /// Does nothing while the gift is popping in or out.
    void hideDown(float);

private:
    Node* holder = nullptr;
    RefPtr<TouchListener> touchListener;
};
