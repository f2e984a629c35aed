#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/events/Event.h"

/// One step of a tutorial.
struct NoviceGuideInfo {
    enum class Type { None = 0, Button = 1, Area = 2, Dialog = 3 };
    enum class TipsMode { Automatic = 0, AtPoint = 1, None = 2 };
    /// Which touch ends the step.
    enum class FinishMode { Never = 0, TouchBeganInArea = 1, TouchEndedInArea = 2, AnyTouch = 4 };
    /// Where touches pass and the dark has its hole. `TargetBox` makes no hole.
    enum class AreaMode { None = 0, WholeScreen = 1, TargetBox = 2, Rects = 3 };
    enum class KeyMode { BlockAll = 0, AllowAll = 1, AllowListed = 2 };
    /// `Raise` lifts the target above the overlay, and lets its click end the step.
    enum class TargetMode { Raise = 0, Find = 1, None = 2 };

    /// Values of `nextID` that are no id.
    static constexpr int kNextInOrder = -1;
    static constexpr int kNoNextStep = 0;
    /// Values of `tipsX` for automatic tips: the arrow's side of a button, and the hand on the touch rectangle.
    enum Side { kBelow = 0, kAbove = 1, kLeft = 2, kRight = 3 };
    static constexpr int kOnTouchRect = 1;

    /// Back to the defaults, but for the rectangles and the allowed keys.
    void init();
    /// `rect` is both the touch and the hole rectangle. The modes follow from the type.
    void quickSet(int id, Type type, const std::string& targetName, TipsMode tipsMode = TipsMode::Automatic,
                  float startDelay = 0, const Rect& rect = {}, int tipsX = 0, int tipsY = 0,
                  bool hideAfterFinish = false, bool closeAfterFinish = false, bool runWhenClosed = false);
    /// Sets the modes that go with the type, and drops the keys, the continuity delay and the callbacks.
    void refreshGuideByOwnType();

    int id = 0;
    int nextID = kNextInOrder;
    Type type = Type::None;
    int tipsX = 0;  ///< A point in the space of the target's parent, or on the screen without a target.
    int tipsY = 0;
    TipsMode tipsMode = TipsMode::Automatic;
    FinishMode finishMode = FinishMode::Never;
    AreaMode areaMode = AreaMode::None;
    Rect touchRect;  ///< Both rectangles are in the same space as the tips' point.
    Rect holeRect;
    KeyMode keyMode = KeyMode::BlockAll;
    std::set<KeyCode> allowedKeys;
    TargetMode targetMode = TargetMode::Raise;
    std::string targetName;
    bool hideAfterFinish = false;
    float continuityDelay = 0;  ///< Seconds until the step moves on by itself; 0 for never.
    float startDelay = 0;       ///< Seconds without any input before the step shows.
    std::function<void()> startCallback;
    std::function<void()> finishCallback;
    bool runWhenClosed = false;  ///< The step may open the guide; others need it open.
    bool closeAfterFinish = false;
};
