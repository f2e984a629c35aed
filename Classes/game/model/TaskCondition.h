#pragma once

#include <array>
#include <string>

/// What the daily tasks count.
enum class TaskCounter : int {
    DayBegun = 1,
    RowsCleared = 2,
    BestCombo = 3,
    ToolsUsed = 4,
    Unused = 5,
    Revives = 6,
    ChosenLayerStarts = 7,
    TasksClaimedPercent = 8,
    GamesStarted = 9,
    VideosWatched = 10,
};

/// Ten counters: what a task asks for, or what the player has done today.
class TaskCondition {
public:
    TaskCondition() { clear(); }
    /// The record of a day on which nothing is done yet.
    void clear();

    int& operator[](TaskCounter counter) { return counters[static_cast<size_t>(counter) - 1]; }
    int operator[](TaskCounter counter) const { return counters[static_cast<size_t>(counter) - 1]; }
    /// Names the counter with which a task's progress is shown: 4 times the number of the first that was loaded as
    /// other than 0.
    int getActive() const { return active; }
    /// The counter that an active value names; 0 when it names none.
    int getNumberFromOffset(int offset) const;
    /// Whether `record` has reached every counter of this requirement.
    bool checkCondition(const TaskCondition& record) const;

    std::string exportToEncodeString() const;
    /// An empty text changes nothing.
    void loadFromEncodeString(const std::string& text);
    /// The counters, joined by '|'.
    void loadFromDecodeString(const std::string& text);

private:
    static constexpr int kOffsetStep = 4;

    int active = 0;
    std::array<int, 10> counters{};
};
