#include "ui/guide/NoviceGuideDelegate.h"

#include "ui/guide/NoviceGuide.h"

void NoviceGuideDelegate::goNextGuideStep() {
    if (guideTarget) NoviceGuide::dispatchNextStepRequest(this);
}
