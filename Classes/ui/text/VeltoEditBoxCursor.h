#pragma once

#include "engine/text/Label.h"

/// The "|" that blinks in an edit box while input is open.
class VeltoEditBoxCursor : public Label {
public:
    static VeltoEditBoxCursor* create();

    bool init() override;
    /// Only a started cursor resumes, so that entering a scene does not set an idle one blinking.
    void resume() override;

    void start();
    void stop();
    bool isStarted() const { return started; }

private:
    bool started = false;
};
