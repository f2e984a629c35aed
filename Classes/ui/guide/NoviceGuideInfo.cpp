#include "ui/guide/NoviceGuideInfo.h"

void NoviceGuideInfo::init() {
    NoviceGuideInfo fresh;
    fresh.touchRect = touchRect;
    fresh.holeRect = holeRect;
    fresh.allowedKeys = std::move(allowedKeys);
    *this = std::move(fresh);
}

void NoviceGuideInfo::quickSet(int stepID, Type stepType, const std::string& target, TipsMode tips, float delay,
                               const Rect& rect, int x, int y, bool hideAfter, bool closeAfter, bool whenClosed) {
    id = stepID;
    type = stepType;
    targetName = target;
    tipsMode = tips;
    startDelay = delay;
    touchRect = holeRect = rect;
    tipsX = x;
    tipsY = y;
    hideAfterFinish = hideAfter;
    closeAfterFinish = closeAfter;
    runWhenClosed = whenClosed;
    refreshGuideByOwnType();
}

void NoviceGuideInfo::refreshGuideByOwnType() {
    finishMode = FinishMode::Never;
    areaMode = AreaMode::None;
    targetMode = TargetMode::Raise;
    continuityDelay = 0;
    keyMode = KeyMode::BlockAll;
    allowedKeys.clear();
    startCallback = finishCallback = nullptr;

    switch (type) {
        case Type::Button:
            touchRect = holeRect = Rect();
            break;
        case Type::Area:
            finishMode = FinishMode::TouchBeganInArea;
            areaMode = AreaMode::Rects;
            targetMode = TargetMode::Find;
            holeRect = touchRect;
            break;
        case Type::Dialog:
            finishMode = FinishMode::AnyTouch;
            targetMode = TargetMode::None;
            touchRect = holeRect = Rect();
            break;
        case Type::None:
            break;
    }
}
