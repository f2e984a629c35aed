/*
 * Measures the whole game by launching this same program as child processes and reading the
 * figures they print. Each ball count gets a volley probe, then come an empty window as the
 * baseline for memory and several cold starts. A Probe holds what one child reported, and a Folder
 * gives a child a data folder that is deleted after it. The last volley supplies the main figures
 * of the closing JSON line, while the first and last together show how the cost grows.
 */
#include "GameBench.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

/// What the loading scene waits on its own: the splash's 0.1 s, a frame for each of the 71 files that it preloads
/// for a new player, 1.6 s after them, 0.7 s before the switch and the 0.3 s move-in.
constexpr double kLoadingWaits = 3.97;
// An odd count, so that the median is one of the measured starts.
constexpr int kStarts = 3;
// The volley probe has sixteen shot offsets and wraps round after them, so further attempts would
// repeat a shot.
constexpr int kVolleyAttempts = 16;
constexpr double kSixtiethMs = 1000.0 / 60;

struct Probe {
    std::map<std::string, double> figures;
    // Stays negative when the child never printed that line, which secondsToHome takes as a
    // failure.
    double secondsToReady = -1;  // from the launch to its "ready" line
    bool ran = false;

    // A missing key reads as 0. A volley probe that measured no frames leaves out its timings, so
    // check frames_in_flight before dividing by any of them.
    double operator[](const std::string& key) const {
        const auto figure = figures.find(key);
        return figure == figures.end() ? 0 : figure->second;
    }
};

/// Runs this program again with these arguments, and reads its `key value` lines as they come.
Probe runProbe(const std::vector<std::string>& arguments) {
    // The link names the running binary itself, whatever the working directory or PATH. The quotes
    // keep a path with spaces in one piece.
    std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    Probe probe;
    // Taken before popen, so the time to ready includes starting the shell and the process.
    const auto launched = std::chrono::steady_clock::now();
    FILE* output = popen(command.c_str(), "r");
    if (!output) return probe;
    char line[256];
    while (std::fgets(line, sizeof line, output)) {
        std::istringstream fields(line);
        std::string key;
        double value = 0;
        // Other output of the child is skipped here unless its second word is a number. If a key
        // comes twice, the later value stays.
        if (!(fields >> key >> value)) continue;
        probe.figures[key] = value;
        if (key == "ready")
            probe.secondsToReady = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
    }
    // Zero means that the child exited by itself with code 0; a crash or an error code leaves ran
    // false.
    probe.ran = pclose(output) == 0;
    return probe;
}

/// A data folder of its own for one probe, gone with it.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pumletopia-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string. On failure
        // path stays empty, and the destructor then removes nothing.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string data() const { return path + "/data"; }

private:
    std::string path;
};

/// Tries a few ways into the cage, until the balls stay up.
Probe probeVolley(int balls, int frames) {
    Probe probe;
    for (int attempt = 0; attempt < kVolleyAttempts; ++attempt) {
        // Made anew for each attempt, so that nothing saved by the last one carries over.
        const Folder folder;
        probe = runProbe(
            {"probe-volley", std::to_string(balls), std::to_string(frames), std::to_string(attempt), folder.data()});
        // A child that failed ends the search as well, since another shot would not help. When the
        // attempts run out, the last probe goes back with 0 frames in flight, and runGameBench
        // reports that.
        if (!probe.ran || probe["frames_in_flight"] > 0) break;
    }
    return probe;
}

/// The median of several starts, each on a new player's folder.
double secondsToHome() {
    std::vector<double> starts;
    for (int start = 0; start < kStarts; ++start) {
        const Folder folder;
        const Probe probe = runProbe({"probe-start", folder.data()});
        if (!probe.ran || probe.secondsToReady < 0) return -1;
        starts.push_back(probe.secondsToReady);
    }
    std::ranges::sort(starts);
    // Starts of 4.9, 4.1 and 4.3 s sort to 4.1, 4.3 and 4.9, and index 1 gives 4.3.
    return starts[starts.size() / 2];
}

double gameShare(const Probe& volley) {
    // A difference of two medians: 5 ms of logic with 3 ms of physics leaves 2 ms for the game's
    // own work.
    return volley["logic_ms"] - volley["physics_ms"];
}

}  // namespace

int runGameBench(const GameBenchOptions& options) {
    std::vector<Probe> volleys;
    for (const int balls : options.balls) {
        volleys.push_back(probeVolley(balls, options.frames));
        const Probe& volley = volleys.back();
        if (!volley.ran || volley["frames_in_flight"] == 0) {
            fmt::print(stderr, "pumletopia-bench: {} balls did not get into the air at once\n", balls);
            return 1;
        }
        fmt::print(
            "{} balls in the air ({} at most, {} frames measured): logic {:.3f} ms, of which the physics step "
            "{:.3f} ms; drawn frames {:.2f} ms, p99 {:.2f} ms, {:.0f} % within a 60th of a second; "
            "{} draw calls; peak {:.0f} MB, {:.0f} MB at the end\n",
            balls, volley["balls_in_flight"], volley["frames_in_flight"], volley["logic_ms"], volley["physics_ms"],
            volley["drawn_median_ms"], volley["drawn_p99_ms"], 100 * volley["drawn_within_a_60th"],
            volley["draw_calls"], volley["peak_mb"], volley["resident_mb"]);
    }
    const Probe empty = runProbe({"probe-empty"});
    const double home = secondsToHome();
    if (!empty.ran || home < 0) {
        fmt::print(stderr, "pumletopia-bench: {} did not run\n", empty.ran ? "the start" : "the empty window");
        return 1;
    }
    fmt::print("an empty window: peak {:.0f} MB; a new player's start: {:.2f} s to a home screen that takes touches\n",
               empty["peak_mb"], home);

    const Probe& held = volleys.back();
    std::vector<std::string> fields = {
        fmt::format(R"("balls": {})", options.balls.back()),
        fmt::format(R"("logic_over_physics": {:.3f})", held["logic_ms"] / held["physics_ms"]),
        fmt::format(R"("draw_calls": {})", held["draw_calls"]),
        fmt::format(R"("p99_over_median": {:.3f})", held["drawn_p99_ms"] / held["drawn_median_ms"]),
        fmt::format(R"("start_overhead_s": {:.3f})", home - kLoadingWaits),
        fmt::format(R"("memory_over_empty_mb": {:.1f})", held["peak_mb"] - empty["peak_mb"]),
        fmt::format(R"("holds_60_fps": {})", held["drawn_median_ms"] <= kSixtiethMs ? "true" : "false"),
        fmt::format(R"("drawn_within_a_60th": {:.3f})", held["drawn_within_a_60th"]),
        fmt::format(R"("turn_ended": {})", held["turn_ended"] == 1 ? "true" : "false"),
    };
    // Index i fits both lists, because the first loop added one probe for each ball count or
    // returned.
    for (size_t i = 0; i < volleys.size(); ++i) {
        fields.push_back(fmt::format(R"("game_ms_at_{}": {:.3f})", options.balls[i], gameShare(volleys[i])));
        fields.push_back(fmt::format(R"("physics_ms_at_{}": {:.3f})", options.balls[i], volleys[i]["physics_ms"]));
    }
    // From 100 to 300 balls, game work that goes from 1 ms to 2.4 ms gives 2.4 / 3 = 0.8.
    if (volleys.size() > 1) {
        // Below 1 when the game's own work per frame grows more slowly than the balls do.
        const double growth = (gameShare(held) / gameShare(volleys.front())) /
                              (static_cast<double>(options.balls.back()) / options.balls.front());
        fields.push_back(fmt::format(R"("game_growth_over_balls": {:.3f})", growth));
    }
    // Doubled braces print as single ones, which makes the joined fields a JSON object. Nothing
    // may be printed after it.
    fmt::print("{{{}}}\n", fmt::join(fields, ", "));
    return 0;
}
