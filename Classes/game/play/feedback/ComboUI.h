#pragma once

#include "engine/scene/Node.h"

class ScaleAtlas;
class Sprite;

/// The banner that slides in from the right to count the blocks broken in one round.
class ComboUI : public Node {
public:
    bool init() override;
    void setCombo(int count);

private:
    Sprite* banner = nullptr;
    ScaleAtlas* number = nullptr;
};
