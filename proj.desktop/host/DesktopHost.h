#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/java/JavaMethodTable.h"
#include "host/HostCards.h"
#include "host/HostScript.h"
#include "host/HostThread.h"

class HostService;

/// Answers in the Java side's place, so that all of the game works with no account and no network.
///
/// Make it once the data folder is set and before the application launches, call `start` after the launch, and destroy
/// it before the application shuts down; all on the main thread.
class DesktopHost {
public:
    struct Options {
        std::string version = "0";
        /// The device's language, such as "ar"; empty for the one that the locale names.
        std::string language{};
        /// Holds every answer back until `settle`, which makes a run on the virtual clock repeatable.
        bool stepped = false;
    };

    explicit DesktopHost(const Options& options);
    ~DesktopHost();

    /// Starts the ads system, as the Java side does once the game is up.
    void start();
    /// Call it after the application's own handler. It may ask for the "Background" ad.
    void onEnterForeground();

    /// Returns when the host has answered all that was asked, and the ad loaders wait for the clock. On a virtual
    /// clock, call it between any two frames.
    void settle();
    HostScript& getScript() { return script; }
    /// "VideoCard", "StoreSheet" and so on; empty when no card is up.
    static std::string getTopCardName();

private:
    HostScript script;
    JavaMethodTable java;
    HostCards cards;
    HostThread thread;
    std::vector<std::unique_ptr<HostService>> services;
};
