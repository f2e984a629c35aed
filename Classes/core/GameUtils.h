#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

class CustomListener;
class EventCustom;
class KeyListener;
class MainThreadNode;
class Node;
class RenderTexture;
class Sprite;
class TouchListener;

/// The framework's toolbox: the way back to the main thread, the clocks, input blockers, events by name, and helpers
/// for nodes and sprites. Main thread only, but for the functions that post and remove jobs.
class GameUtils : public Singleton<GameUtils> {
public:
    using Job = std::function<void()>;
    using CustomCallback = std::function<void(EventCustom* event)>;
    using GlobalCallback = std::function<void(int id, const std::string& name, void* userData)>;
    using EnumCallback = std::function<void(int id, int enumValue, const std::string& name, void* userData)>;

    /// The custom event sent whenever a web time becomes known.
    static constexpr const char* kWebTimeEvent = "RefreshWebTimeFin";
    /// What the named timers give in place of a time.
    static constexpr int64_t kNoWebTime = -1;
    static constexpr int64_t kNoSuchTimer = -2;

    // Main-thread jobs

    /// Jobs run in the order posted, once a drawn frame; one posted by a job waits for the next frame.
    void runOnMainThread(Job job);
    /// Runs after each frame's other jobs, in order of name. A name in use keeps its job.
    void runOnMainThreadPerFrame(Job job, const std::string& name);
    void stopRunOnMainThreadPerFrame(const std::string& name);
    void stopAllRunOnMainThreadPerFrame();
    /// Installs the director's notification node, which runs the jobs and can carry actions across scenes.
    void startMainThreadCheck();
    void closeMainThreadCheck();

    // Clocks. Times are milliseconds since the Unix epoch, days are local days since then.

    static int64_t getLocalTime();
    /// Whole hours east of UTC, -12 to 12.
    int getTimeZone(bool refresh = false);
    int64_t getLocalDay() const;
    /// The time service's time, carried on by a clock that the player cannot set; 0 while unknown.
    uint64_t getWebTime() const;
    int64_t getWebBeginTime() const { return webTimeAtFetch; }
    /// 0 while the web time is unknown.
    int64_t getLocalDayByWebTime() const;
    bool isInRefreshWebTime() const { return webTimeRequested; }
    /// `callback` may be empty, and gets 0 on failure. A `timeout` (seconds) of 0 or less keeps the current one.
    void refreshWebTime(std::function<void(int64_t webTime)> callback, float timeout);
    /// Takes over the saved web time, unless the device has restarted or its clock was moved since.
    bool refreshWebTimeFromSaveData();
    /// Does nothing once a web time is known.
    void useLocalTimeInsteadOfWebTime();
    static void sleepFor(int microseconds);
    /// Split a duration; the amount of a null unit stays in the next smaller one.
    static void formatTimeWithSeconds(int seconds, int* secs, int* mins, int* hours, int* days);
    static void formatTimeWithMilliSeconds(int64_t ms, int* secs, int* mins, int* hours, int* days, int64_t* rest);

    // Stored day counters, by web time. Without one the first four give 0 or false.

    /// Counts today for `name`; false when it was counted already.
    bool logWebDayImpression(const std::string& name);
    int getWebDayImpressionsCount(const std::string& name) const;
    /// The ordinal that today would get; 0 when it was counted already.
    int getTodayNextWebDayImpressionIndex(const std::string& name) const;
    /// The first day counts as 1.
    int getWebDaysSinceFirstImpression(const std::string& name) const;
    /// A count that starts again at 0 each day.
    int getOneDaySubImpressionCount(const std::string& name);
    void gainOneDaySubImpressionCount(const std::string& name, int amount);
    bool isWebDayImpressionAvailable() const { return webTimeAtFetch != 0; }
    void refreshWebDayImpressionAvailableIfNeeded();

    // Stored timers, by web time. Results are milliseconds, `kNoWebTime` or `kNoSuchTimer`.

    bool isSimpleClockAvailable() const { return isWebDayImpressionAvailable(); }
    void refreshSimpleClockAvailable() { refreshWebDayImpressionAvailableIfNeeded(); }
    void startSimpleClockTimer(const std::string& name, bool restart);
    void removeSimpleClockTimer(const std::string& name);
    int64_t getSimpleClockTime(const std::string& name) const;
    int64_t setSimpleClockTimer(const std::string& name, int64_t elapsed);
    int64_t gainSimpleClockTimer(const std::string& name, int64_t delta);
    void reloadSimpleTimers();
    /// The "anti clock" timers count down. A running one takes the new duration even without `restart`.
    void startSimpleAntiClockTimerWithMilliSeconds(const std::string& name, int64_t duration, bool restart);
    void startSimpleAntiClockTimerWithSeconds(const std::string& name, int seconds, bool restart);
    void removeSimpleAntiClockTimer(const std::string& name);
    int64_t getSimpleAntiClockTime(const std::string& name) const;
    int64_t setSimpleAntiClockTimerLeftDuration(const std::string& name, int64_t left);
    int64_t cutSimpleAntiClockTimerLeftDuration(const std::string& name, int64_t cut);
    void reloadSimpleAntiTimers();

    // Input blockers. They are switches, not counters: one "enabled" undoes any number of "disabled".

    void setGlobalTouchEnabled(bool enabled);
    void setGlobalKeyboardEnabled(bool enabled);
    void setGlobalTouchAndKeyEnabled(bool enabled);
    bool isGlobalTouchEnabled() const { return touchEnabled; }
    bool isGlobalKeyboardEnabled() const { return keyboardEnabled; }
    TouchListener* getGlobalTouchEventListener();
    KeyListener* getGlobalKeyboardEventListener();

    // Events. They are delivered before the dispatch returns; a listener lives and pauses with its node.

    static CustomListener* bindCustomListener(Node* node, const std::string& name, CustomCallback callback);
    static CustomListener* bindCustomListenerForUseOnce(Node* node, const std::string& name, CustomCallback callback);
    static void dispatchCustomEvent(const std::string& name, void* userData = nullptr);
    static CustomListener* bindGlobalListener(Node* node, GlobalCallback callback);
    static void dispatchGlobalEvent(int id, const std::string& name, void* userData = nullptr);
    static CustomListener* bindEnumListener(Node* node, EnumCallback callback);
    static void dispatchEnumEvent(int id, int enumValue, const std::string& name, void* userData = nullptr);

    // Nodes

    /// Runs as an action of `node`, and so is dropped with it.
    static void delayCall(Node* node, float seconds, Job job);
    static void _delayCallOnNotify(float seconds, Job job);
    static void _delayCallOnNowScene(float seconds, Job job);
    static void setGlobalZOrderRecursively(Node* node, float z);
    static void pauseRecursively(Node* node);
    static void resumeRecursively(Node* node);
    static void setCascadeOpacityEnabledRecursively(Node* node, bool enabled);
    /// The node's position in the local space of `other`.
    static Vec2 convertNodePosToOtherNodePosSystem(Node* node, Node* other);
    static void changeNodeParent(Node* node, Node* newParent, bool keepPosition, bool cleanup);
    /// With `keepSize` only the origin is converted.
    static Rect getWorldBoundingBox(Node* node, bool keepSize);
    static Rect convertToWorldBoundingBox(Node* node, const Rect& rect, bool keepSize);
    /// A side is negative when the two do not overlap.
    static Rect getIntersectionByTwoRects(const Rect& a, const Rect& b);
    static Rect makeRectWithTwoPoints(Vec2 a, Vec2 b);
    /// Keeps the node facing the way it moves, turning at `speed` degrees a second, or at once for 0.
    static void startAutoRotation(Node* node, float offset, float speed);
    static void stopAutoRotation(Node* node);
    /// Wobbles the scale around `baseScale`, dying down over `count` rounds.
    static void shakeNode(Node* node, int tag, float baseScale, float peakScale, int count, float stepTime,
                          bool stopOld);

    // Sprites and textures

    /// `resolution` defaults to the texture's size in pixels.
    static void makeSpriteBlur(Sprite* sprite, float blurRadius, float sampleNum, const Vec2* resolution = nullptr);
    static void makeSpriteOutline(Sprite* sprite, const Color3B& color, float threshold, float radius);
    static void makeSpriteLightly(Sprite* sprite, float lightly);
    static void makeSpriteBrightness(Sprite* sprite, float brightness);
    static void setSpriteBrightness(Sprite* sprite, float brightness);
    static void makeSpriteReflective(Sprite* sprite, float lightly, float depth);
    /// Renders `node`, or the running scene for null, into an RGBA texture of the visible size.
    static RenderTexture* screenShot(Node* node = nullptr);
    /// Saves `node` (or the running scene), or an `area` of it, as a PNG. A relative `file` goes to the writable path.
    static void screenShot(const std::string& file, std::function<void(bool ok, const std::string& path)> callback,
                           float scale = 1, const Rect* area = nullptr, Node* node = nullptr);
    static void addImageToTextureCache(const std::string& plist, const std::string& image);
    static void removeImageFromeTextureCache(const std::string& plist, const std::string& image);
    /// `name` is a sheet's path without ".plist" or ".pvr.ccz".
    static void addPVRToTextureCache(const std::string& name);
    static void removePVRFromTextureCache(const std::string& name);

    static void insertSearchPathToTop(const std::string& path);
    static bool isInDebugModeUnderWin32() { return false; }

private:
    friend Singleton;
    friend class MainThreadNode;

    using DayCounts = std::map<std::string, int>;
    using Timers = std::unordered_map<std::string, int64_t>;

    void _init();
    void _requestMainThreadCheck();
    void _checkOnceMainThread();
    int64_t _dayOf(int64_t time) const;
    int64_t _webNow() const { return static_cast<int64_t>(getWebTime()); }
    void _setWebTime(int64_t time);
    void _saveWebTime();
    void _loadDayImpressionsData();
    int& _todaysCount(const std::string& name);

    std::mutex queueLock;
    std::vector<Job> jobs;
    std::map<std::string, Job> perFrameJobs;
    std::atomic<MainThreadNode*> mainThreadNode = nullptr;  // the director holds it

    int timeZone = 0;
    int64_t webTimeAtFetch = 0;
    int64_t fetchStamp = 0;  // the monotonic clock at that moment, in microseconds
    bool webTimeRequested = false;
    std::mutex webTimeFileLock;

    DayCounts firstDays;
    DayCounts lastDays;
    DayCounts totalDays;
    DayCounts todaysCounts;
    int countDay = 0;  // the day that `todaysCounts` is about
    Timers countUpStarts;
    Timers countDownStarts;
    Timers countDownLengths;

    bool touchEnabled = true;
    bool keyboardEnabled = true;
    RefPtr<TouchListener> touchBlocker;
    RefPtr<KeyListener> keyBlocker;
};
