#pragma once

#include "engine/scene/Node.h"

class Sprite;
class SpriteButton;
class VeltoLabel;

inline constexpr int kStagesPerPage = 8;
inline constexpr int kStageEnergyCost = 5;

/// One stage on the map: a carrot that is still in the ground, ripe or pulled.
class SelectStageButton : public Node {
public:
    enum class State { Locked = 0, Current = 1, Passed = 2 };

    bool init() override;

    void setStage(int number);
    int getStage() const { return stage; }
    int getPageIndex() const { return stage / kStagesPerPage; }
    void setState(State next);
    State getState() const { return state; }
    void refreshByMaxStage(int maxStage);
    void setLabelEnabled(bool on);
    /// For the very last stage.
    void changeToGolden();
    SpriteButton* getButton() const { return button; }
    /// The page moves it to a layer above all the carrots.
    Sprite* getLabelBox() const { return labelBox; }
    void onButton();

private:
    SpriteButton* button = nullptr;
    VeltoLabel* label = nullptr;
    RefPtr<Sprite> labelBox;
    int stage = 0;
    State state = State::Locked;
    bool golden = false;
};
