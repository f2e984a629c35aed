/*
 * Turns the command line into a running game and an exit status. The options are parsed and
 * checked first, so a bad one ends the program before a window is opened. After that the data
 * folder is opened, then the window, sound and keyring, and the main loop runs until the player
 * leaves. Each failure goes through fail, which prints one line to stderr and gives the status to
 * return.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

#include "GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Credentials.h"
#include "engine/views/WindowView.h"
#include "host/DesktopLaunch.h"
#include "host/HostDevice.h"

namespace {

constexpr Size kPhoneScreen{640, 1136};

int fail(const std::string& reason) {
    fmt::print(stderr, "pumletopia: {}\n", reason);
    return EXIT_FAILURE;
}

/// Empty when the environment names no home.
std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // XDG_DATA_HOME counts only as an absolute path; a relative one falls through to HOME.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/pumletopia";
    return home && home[0] ? std::string(home) + "/.local/share/pumletopia" : "";
}

int play(const std::string& dataFolder, std::optional<Size> size, const std::string& language) {
    // Declared before launch, so it is destroyed after it: launch.start is handed a reference to
    // it.
    GameApplication application;
    DesktopLaunch launch(dataFolder);
    if (!launch.getProblem().empty()) return fail(launch.getProblem());

    std::string problem;
    WindowView* window = WindowView::create({.title = GameApplication::kTitle,
                                             .frameSize = size.value_or(kPhoneScreen),
                                             .fitDesktop = !size,
                                             .attributes = application.glContextAttributes()},
                                            &problem);
    if (!window) return fail(problem);
    // A missing icon is no reason to stop; the window just goes without.
    if (const auto icon = Image::load("res/icon.png")) window->setIcon(*icon);
    Audio::getInstance()->openDevice();
    credentials::useKeyring();

    launch.start(application, window, {.version = PUMLETOPIA_VERSION, .language = language});
    Application::runMainLoop();
    return EXIT_SUCCESS;
}

int run(int argc, char** argv) {
    std::string dataFolder = defaultDataFolder();
    std::string sizeText;
    std::string language;
    CLI::App parser("Pumletopia: aim, fire, and break the blocks before they reach the floor.", "pumletopia");
    // dataFolder already holds the default, which the help text shows and which stays unless the
    // option is given.
    parser.add_option("--data-dir", dataFolder, "Where your progress is kept")->type_name("DIR")->capture_default_str();
    const CLI::Option* sizeGiven = parser.add_option("--size", sizeText, "The window's size")->type_name("WxH");
    parser.add_option("--language", language, "The language to play in, as ar or en; by default the locale's")
        ->type_name("CODE");
    parser.set_version_flag("--version", "Pumletopia " PUMLETOPIA_VERSION);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, with exit code 0; those are printed by the
        // parser and are no failure.
        return error.get_exit_code() == 0 ? parser.exit(error) : fail(error.what());
    }

    const std::optional<Size> size = DesktopLaunch::parseSize(sizeText);
    // Only a size that was really given can be wrong. Without --size, play falls back to
    // kPhoneScreen and lets the window fit the desktop.
    if (*sizeGiven && !size) return fail(DesktopLaunch::kSizeHint);
    if (!language.empty() && !HostDevice::isLanguageCode(language)) return fail(HostDevice::kLanguageHint);
    if (dataFolder.empty()) return fail("there is no home folder to keep your progress in: give --data-dir");
    const int status = play(dataFolder, size, language);
    Audio::getInstance()->close();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return DesktopLaunch::runMain("pumletopia", [&] { return run(argc, argv); });
}
