#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "services/ads/AdsTypes.h"

class WaitingBarUI;

/// One request for a rewarded video. It blocks touches and keys, plays the video (after a loading bar if need be) or
/// explains why it cannot, and removes itself.
class WaitingNode : public Node {
public:
    using FinishedCallback = std::function<void(bool watched)>;
    static constexpr int kZOrder = 200;

    /// The usual request: `onWatched` runs only for a video that was watched to its end.
    static void playVideo(Node* parent, const std::string& adScene, std::function<void()> onWatched,
                          const std::string& place = "");

    bool init() override;
    void onExit() override;

    /// Runs once when a video was shown, and never when none could be.
    void setVideoPlayFinishedCallback(FinishedCallback callback) { onFinished = std::move(callback); }
    /// Runs when the node has removed itself, however the request ended.
    void setGoneCallback(std::function<void()> callback) { onGone = std::move(callback); }
    void checkVideoToShowUp(const std::string& adScene, const std::string& place, bool readyFlag);

private:
    void _loadVideo();
    void _CheckVideoIDFinish();
    void _onVideoClosed(bool watched);
    void _showError(bool noNetwork);
    void _leave();

    Node* holder = nullptr;
    RefPtr<WaitingBarUI> loadingWindow;
    TypicalRewardedVideoDynamicInfo request;
    FinishedCallback onFinished;
    std::function<void()> onGone;
};
