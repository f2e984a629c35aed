#include "ui/windows/LayerLayoutInWindow.h"

#include "core/GameUtils.h"
#include "engine/scene/Director.h"

LayerLayoutInWindow* LayerLayoutInWindow::create(Node* target) {
    return createRef<LayerLayoutInWindow>(target);
}

bool LayerLayoutInWindow::init(Node* target) {
    if (!Layout::init()) return false;
    setTargetLayer(target);
    return true;
}

void LayerLayoutInWindow::setTargetLayer(Node* target) {
    targetLayer = target;
    if (!target) return;
    const Rect screen(target->convertToNodeSpace(Vec2()), Director::getInstance()->getVisibleSize());
    const Rect onScreen = GameUtils::getIntersectionByTwoRects(screen, Rect(Vec2(), target->getContentSize()));
    setPosition(onScreen.origin);
    setContentSize(onScreen.size);
    if (centerHolder) _centreHolder();
}

Node* LayerLayoutInWindow::getCenterHolder() {
    if (!centerHolder) {
        centerHolder = Node::create();
        _centreHolder();
        addChild(centerHolder);
    }
    return centerHolder;
}

void LayerLayoutInWindow::_centreHolder() {
    centerHolder->setPosition(getContentSize().centre());
}

void LayerLayoutInWindow::showDebugMask(bool show) {
    if (show) {
        setSolidBackGround(Color4B(0, 255, 0, 100));
    } else {
        setBackGroundColorType(BackGroundColorType::None);
    }
}
