/*
 * Lowers a node's scale until its scaled content width fits the fixed width, and never goes above
 * the wanted scale.
 */
#include "ui/text/WidthFit.h"

#include "engine/scene/Node.h"

void WidthFit::setScale(float scale) {
    wantedScale = scale;
    node.Node::setScale(scale);
}

void WidthFit::setFixedWidth(float width) {
    if (width == 0 && fixedWidth != 0) node.Node::setScale(wantedScale);
    fixedWidth = width;
    refresh();
}

void WidthFit::refresh() {
    if (fixedWidth <= 0) return;
    const float width = node.getContentSize().width;
    // With width 200, limit 100 and wanted scale 1, the product exceeds the limit and the scale
    // becomes 0.5.
    const float scale = wantedScale * width > fixedWidth ? fixedWidth / width : wantedScale;
    if (node.getScaleX() != scale) node.Node::setScale(scale);
}
