#pragma once

#include "engine/scene/Application.h"

/// The game as a program: what happens at launch, on going to the background and on coming back.
class GameApplication : public Application {
public:
    static constexpr char kTitle[] = "Pumletopia";

    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    GlContextAttributes glContextAttributes() const override;
};
