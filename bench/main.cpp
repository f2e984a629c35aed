#include <CLI/CLI.hpp>

#include "SpritesBench.h"
#include "engine/scene/Application.h"

int main(int argc, char** argv) {
    CLI::App app("Measures how fast Pumletopia runs.");
    app.require_subcommand(1);
    int exitCode = 0;

    SpriteLoad load;
    CLI::App* sprites = app.add_subcommand("sprites", "Moving sprites in a window, against a bare GL loop.");
    sprites->add_option("N", load.sprites, "Blended 32 x 32 sprites")->required()->check(CLI::Range(0, 1'000'000));
    sprites->add_option("L", load.layers, "Blended full-screen layers")->required()->check(CLI::Range(0, 1000));
    sprites->callback([&] { exitCode = runSpritesBench(load); });

    CLI11_PARSE(app, argc, argv);
    Application::shutDown();
    return exitCode;
}
