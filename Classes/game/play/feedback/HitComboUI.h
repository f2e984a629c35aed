#pragma once

#include "engine/scene/Node.h"

class NumberAtlas;
class ScaleAtlas;

/// Counts a volley's hits, and the hits for each ball: the combo level, which turns into gold.
class HitComboUI : public Node {
public:
    bool init() override;
    void setCombo(int level, int hits);

    bool isShown() const { return shown; }
    void goOut();
    void goHide();
    /// Pays for the combo level, and starts again at 0.
    void goBoom();

private:
    int comboLevel = 0;
    Node* panel = nullptr;
    ScaleAtlas* multiplier = nullptr;
    NumberAtlas* hitCount = nullptr;
    bool shown = false;
};
