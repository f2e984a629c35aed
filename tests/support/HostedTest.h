#pragma once

#include <climits>
#include <optional>

#include "core/VeltoGlobalSetting.h"
#include "engine/scene/Scheduler.h"
#include "host/DesktopHost.h"
#include "support/EngineTest.h"

/// An `EngineTest` with the framework started and the desktop host behind it. The host settles in every frame, so an
/// answer always takes the same few frames. For test programs that link `desktop`.
class HostedTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _startHost();
    }

    void TearDown() override {
        host.reset();
        EngineTest::TearDown();
    }

    /// As `EngineTest::restart`, with a new host.
    void restart() {
        host.reset();
        EngineTest::restart();
        _startHost();
    }

    /// What the driver's `host` command does: `script("video", "watch")`.
    void script(std::string_view subject, std::string_view answer) {
        ASSERT_TRUE(host->getScript().set(subject, answer));
    }

    std::optional<DesktopHost> host;

private:
    void _startHost() {
        host.emplace(DesktopHost::Options{.stepped = true});
        VeltoGlobalSetting::gameInit();
        host->start();
        host->settle();
        director()->getScheduler()->scheduleUpdate([this](float) { host->settle(); }, &host, INT_MAX, false);
    }
};
