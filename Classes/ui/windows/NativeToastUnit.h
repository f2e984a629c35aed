#pragma once

#include <functional>

#include "engine/widgets/Widget.h"

class VeltoLabel;

/// One toast: a label that fades in, stays and fades out.
class NativeToastUnit : public Widget {
public:
    using FinishedCallback = std::function<void(NativeToastUnit*)>;

    static NativeToastUnit* create();
    bool init() override;

    VeltoLabel* getLabel() const { return label; }
    void refreshContentSizeByLabel();

    /// Each is ignored while it is already under way.
    void startFadeInOut(float fadeIn, float show, float fadeOut);
    void startFadeOut(float duration);
    void setOnFadeOutFinishedCallback(FinishedCallback callback) { onFadeOutFinished = std::move(callback); }

private:
    void _onFadeOutFinished();

    VeltoLabel* label = nullptr;
    FinishedCallback onFadeOutFinished;
};
