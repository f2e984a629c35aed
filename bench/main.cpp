/*
 * Parses the command line and runs one benchmark or probe. The subcommand's callback fires inside
 * the parse, once its arguments have been checked, and leaves its result in a shared exit code.
 * Application is shut down after that, just before the code is returned.
 */
#include <CLI/CLI.hpp>

#include "GameBench.h"
#include "SpritesBench.h"
#include "engine/scene/Application.h"

int main(int argc, char** argv) {
    CLI::App app("Measures how fast Pumletopia runs.");
    app.require_subcommand(1);
    int exitCode = 0;

    // The options and callbacks refer to these locals, so they have to outlive the parse.
    SpriteLoad load;
    CLI::App* sprites = app.add_subcommand("sprites", "Moving sprites in a window, against a bare GL loop.");
    sprites->add_option("N", load.sprites, "Blended 32 x 32 sprites")->required()->check(CLI::Range(0, 1'000'000));
    sprites->add_option("L", load.layers, "Blended full-screen layers")->required()->check(CLI::Range(0, 1000));
    sprites->callback([&] { exitCode = runSpritesBench(load); });

    GameBenchOptions game;
    CLI::App* gameCommand = app.add_subcommand("game", "The real game: a volley in a dense grid, the start, memory.");
    // The default shown in the help is taken from the field when the option is set up.
    gameCommand->add_option("--balls", game.balls, "Volleys to measure; the figures hold the first")
        ->check(CLI::Range(1, 100'000))
        ->capture_default_str();
    gameCommand->add_option("--frames", game.frames, "Frames to measure in flight")
        ->check(CLI::Range(1, 100'000))
        ->capture_default_str();
    gameCommand->callback([&] { exitCode = runGameBench(game); });

    // The processes that `game` starts; not for use by hand.
    int balls = 0;
    int frames = 0;
    int attempt = 0;
    std::string folder;
    // An empty group keeps a subcommand out of the help. Positional values are filled in the order
    // of these calls, so whoever starts a probe must pass them in the same order.
    CLI::App* volley = app.add_subcommand("probe-volley")->group("");
    volley->add_option("balls", balls)->required();
    volley->add_option("frames", frames)->required();
    volley->add_option("attempt", attempt)->required();
    volley->add_option("folder", folder)->required();
    volley->callback([&] { exitCode = runVolleyProbe(balls, frames, attempt, folder); });
    CLI::App* start = app.add_subcommand("probe-start")->group("");
    start->add_option("folder", folder)->required();
    start->callback([&] { exitCode = runStartProbe(folder); });
    app.add_subcommand("probe-empty")->group("")->callback([&] { exitCode = runEmptyWindowProbe(); });

    // On a parse error or a request for help this macro returns from main, so the shutdown below
    // is not reached.
    CLI11_PARSE(app, argc, argv);
    Application::shutDown();
    return exitCode;
}
