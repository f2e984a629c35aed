#pragma once

class Node;

/// Keeps a line of text inside a width by lowering its node's scale, and remembers the scale its owner asked for.
/// It goes past the node's own `setScale`, which is where that wish is recorded.
class WidthFit {
public:
    explicit WidthFit(Node& node, float fixedWidth = 0) : node(node), fixedWidth(fixedWidth) {}

    /// Takes effect as it is; the next `refresh` fits it.
    void setScale(float scale);
    /// 0 switches the fit off and brings the owner's scale back.
    void setFixedWidth(float width);
    void refresh();

private:
    Node& node;
    float fixedWidth;
    float wantedScale = 1;
};
