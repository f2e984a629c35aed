#pragma once

#include <deque>
#include <functional>

#include "engine/render/ClippingNode.h"

class EventListener;
class Sprite;

/// The tutorial's overlay. It darkens the screen and swallows touches, except in one area, at which a hand or an arrow
/// points; and it holds the steps that are still to come. Areas are in screen coordinates.
class GameNoviceGuide : public ClippingNode {
public:
    using Step = std::function<void(GameNoviceGuide*)>;
    /// What besides "NextGuide" runs the next step.
    enum class NextSceneMode { EventOnly = 0, TouchBegins = 1, TouchEnds = 2 };
    enum class Side { Above = 0, Below = 1, Left = 2, Right = 3 };

    static GameNoviceGuide* create();
    static void dispatchNextGuideRequest();
    bool init() override;
    void onExit() override;

    void showUp();
    void hideDown();
    void setEnabled(bool enabled);

    /// `showNode`, which may be null, is shown above the overlay.
    void enableArea(const Rect& touchRect, const Rect& holeRect, Node* showNode);
    void enableArea(const Rect& touchRect, Node* holeShape, Node* showNode);
    /// In place of a hole, the node is lifted above the overlay.
    void enableAreaWithChangeGlobalZOrder(const Rect& touchRect, Node* node, Node* showNode);
    void disableAllArea();
    void showHand(const Rect& touchRect, Vec2 point);
    void showArrow(Node* node, Side side);
    const Rect& getTouchArea() const { return touchArea; }
    Node* getShowNode() const { return pointer; }
    void setHideShowNode(bool hide);

    void addGuideScene(Step step) { steps.push_back(std::move(step)); }
    void clearGuideScene() { steps.clear(); }
    bool hasNextGuideScene() const { return !steps.empty(); }
    void goNextGuideScene();
    void setNextSceneMode(NextSceneMode newMode) { mode = newMode; }

private:
    void _makePointers();
    void _addListeners();
    void _openArea(const Rect& touchRect, Node* showNode);
    bool _isOpenAt(Vec2 point) const { return touchArea.size != Size() && touchArea.containsPoint(point); }

    Rect touchArea;
    RefPtr<Node> raisedNode;
    RefPtr<Node> pointer;
    RefPtr<Node> hand;
    RefPtr<Node> arrow;
    std::vector<RefPtr<EventListener>> listeners;
    std::deque<Step> steps;
    NextSceneMode mode = NextSceneMode::EventOnly;
};
