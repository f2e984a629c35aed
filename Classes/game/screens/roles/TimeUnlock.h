#pragma once

#include <optional>
#include <string>

struct BallInfo;

/// The balls that are had by waiting, on the wall clock. A few rewarded videos a day shorten the wait.
namespace time_unlock {

/// Does nothing for a wait that has begun.
void start(const BallInfo& ball);
/// Empty before the wait has begun, and 0 once it is over.
std::optional<int> secondsLeft(const BallInfo& ball);
/// The two largest units: "1 D 23 H ".
std::string format(int seconds);

/// Gives a new local day its videos.
void renewVideos();
int videosLeft();
/// Takes six hours off the wait.
void spendVideo(const BallInfo& ball);

}  // namespace time_unlock
