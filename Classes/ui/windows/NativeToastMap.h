#pragma once

#include <deque>

#include "engine/widgets/Layout.h"

class NativeToastUnit;

/// The dark strip that stacks a scene's toasts, newest at the bottom. It leaves the scene with its last toast.
class NativeToastMap : public Layout {
public:
    /// Its tag among the children of the scene.
    static constexpr int kTag = 983163;

    static NativeToastMap* create();
    bool init() override;

    void pushToast(NativeToastUnit* unit);
    void removeToast(NativeToastUnit* unit);
    void setStripShown(bool shown);

private:
    void _onToastFinished(NativeToastUnit* unit) { removeToast(unit); }

    std::deque<NativeToastUnit*> toasts;  // newest first
};
