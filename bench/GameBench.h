#pragma once

#include <string>
#include <vector>

// The game benchmark: the real game, in a window, measured in processes of their own so that each starts cold and
// its peak memory is its own. The parent runs the others as subcommands of this program.

struct GameBenchOptions {
    /// The balls in the air to measure at, each in a process of its own; the figures are held to the last.
    std::vector<int> balls{100, 300};
    /// Frames measured with the volley in flight.
    int frames = 240;
};

/// Prints what it measured, and as its last line one line of JSON. Returns the exit code: 0 unless a part could not
/// run at all, whatever the figures.
int runGameBench(const GameBenchOptions& options);

/// A process of its own: a volley in a dense grid, from a saved game in `dataFolder`, measured while from `balls` to
/// half as many again are in the air. Each `attempt` shoots a little differently. Prints `key value` lines; with
/// `frames_in_flight` 0 when the balls did not stay up.
int runVolleyProbe(int balls, int frames, int attempt, const std::string& dataFolder);
/// A process of its own: the game as it starts for a new player. Prints "ready" once the home screen takes touches.
int runStartProbe(const std::string& dataFolder);
/// A process of its own: a window that draws nothing. Prints its peak memory.
int runEmptyWindowProbe();
