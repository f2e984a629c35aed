/*
 * Runs the game from a script on virtual time and turns the outcome into an exit code. main hands
 * run() to DesktopLaunch::runMain; run() parses the command line into Options, and drive() checks
 * them, sets up clock, random numbers, driver and view, then starts the application and plays the
 * script. Problems found before the script starts go through fail(), which prints one line to
 * stderr.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "GameApplication.h"
#include "Script.h"
#include "WindowCatalog.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/views/OffscreenView.h"
#include "host/DesktopLaunch.h"
#include "host/HostDevice.h"

namespace {

struct Options {
    std::string dataFolder;
    std::string size = "640x1136";
    std::string language;
    uint32_t seed = 1;
    int64_t now = Clock::wallSeconds();
    bool noDraw = false;
    bool keepGoing = false;
    std::string script;
};

int fail(const std::string& reason) {
    fmt::print(stderr, "pumletopia-drive: {}\n", reason);
    return EXIT_FAILURE;
}

int drive(const Options& options) {
    std::ifstream file(options.script);
    // For "-" the stream's state is ignored, since the script then comes from standard input.
    if (options.script != "-" && !file) return fail("cannot read " + options.script);
    const std::optional<Size> size = DesktopLaunch::parseSize(options.size);
    if (!size) return fail(DesktopLaunch::kSizeHint);
    if (!options.language.empty() && !HostDevice::isLanguageCode(options.language)) {
        return fail(HostDevice::kLanguageHint);
    }

    // Time and seed are set before the driver and the application are constructed, so whatever
    // they read from either while starting already follows the options.
    Clock::useVirtualTime(options.now);
    Random::seed(options.seed);
    Driver driver(options.keepGoing, options.seed);
    GameApplication application;
    DesktopLaunch launch(options.dataFolder);
    if (!launch.getProblem().empty()) return fail(launch.getProblem());

    std::string problem;
    View* view = OffscreenView::create(*size, &problem);
    // A missing offscreen view is fatal only when drawing is wanted; with --no-draw a plain View
    // of the same size takes its place.
    if (!view && !options.noDraw) return fail(problem);
    Director::getInstance()->getRenderer().setDrawingEnabled(!options.noDraw);
    driver.setHost(
        launch.start(application, view ? view : View::create(*size), {.language = options.language, .stepped = true}));

    if (!runScript(driver, options.script == "-" ? std::cin : file, options.script)) return EXIT_FAILURE;
    // A script that ran to its end still fails if errors were logged.
    return driver.hasLoggedError() ? fail("errors were logged") : EXIT_SUCCESS;
}

int run(int argc, char** argv) {
    Options options;
    CLI::App parser("Plays Pumletopia from a script, with no display. docs/driver.md lists the commands.");
    // A repeated option takes its last value, so `--seed 1 --seed 2` gives 2. Options copy these
    // defaults when they are added, so this must come first.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.add_option("--data-dir", options.dataFolder, "The player's data")->required();
    parser.add_option("--size", options.size, "The screen, as WxH")->capture_default_str();
    parser.add_option("--language", options.language, "The device's language, as ar; by default the locale's");
    parser.add_option("--seed", options.seed, "The seed of the random numbers")->capture_default_str();
    // The range is checked only for a value given on the command line; otherwise the wall time
    // read when Options was built stands.
    parser.add_option("--now", options.now, "The start time, in Unix seconds")
        ->check(CLI::Range(1LL, 99'999'999'999LL));
    parser.add_flag("--no-draw", options.noDraw, "Draw nothing but screenshots");
    parser.add_flag("--keep-going", options.keepGoing, "Fail for logged errors only at the end");
    parser.add_flag_callback(
        "--list-windows",
        [] {
            WindowEntry::list();
            // Throwing ends the parse before the required options are checked, so --list-windows
            // works without --data-dir or a script.
            throw CLI::Success();
        },
        "Print the names that open takes");
    parser.add_option("script", options.script, "A file, or - for standard input")->required();
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and --list-windows also arrive as exceptions, with exit code 0, and parser.exit
        // finishes them; real mistakes are reported by fail().
        return error.get_exit_code() == 0 ? parser.exit(error) : fail(error.what());
    }
    return drive(options);
}

}  // namespace

int main(int argc, char** argv) {
    return DesktopLaunch::runMain("pumletopia-drive", [&] { return run(argc, argv); });
}
