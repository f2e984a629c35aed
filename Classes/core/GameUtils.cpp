// Start-up, and the queue of main-thread jobs.

#include "core/GameUtils.h"

#include <vector>

#include "core/MainThreadNode.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

void GameUtils::_init() {
    getTimeZone(true);
    // A failed request reports 0, and then the saved web time is tried. The timeout of -1 keeps
    // the current one.
    refreshWebTime(
        [this](int64_t webTime) {
            if (webTime == 0) refreshWebTimeFromSaveData();
        },
        -1);
    _loadDayImpressionsData();
    reloadSimpleTimers();
    reloadSimpleAntiTimers();
}

void GameUtils::insertSearchPathToTop(const std::string& path) {
    FileUtils::getInstance()->addSearchPath(path, true);
}

void GameUtils::runOnMainThread(Job job) {
    _requestMainThreadCheck();
    const std::scoped_lock lock(queueLock);
    if (job) jobs.push_back(std::move(job));
}

void GameUtils::runOnMainThreadPerFrame(Job job, const std::string& name) {
    _requestMainThreadCheck();
    const std::scoped_lock lock(queueLock);
    // `try_emplace` leaves the job already stored under this name untouched.
    perFrameJobs.try_emplace(name, std::move(job));
}

void GameUtils::stopRunOnMainThreadPerFrame(const std::string& name) {
    const std::scoped_lock lock(queueLock);
    perFrameJobs.erase(name);
}

void GameUtils::stopAllRunOnMainThreadPerFrame() {
    const std::scoped_lock lock(queueLock);
    perFrameJobs.clear();
}

void GameUtils::_requestMainThreadCheck() {
    // Jobs may be posted from other threads, so the node is installed through the director.
    // Several requests can be under way before the first is served; the check in
    // `startMainThreadCheck` makes the later ones do nothing.
    if (!mainThreadNode) Director::getInstance()->runOnMainThread([this] { startMainThreadCheck(); });
}

void GameUtils::startMainThreadCheck() {
    if (mainThreadNode) return;
    mainThreadNode = createRef<MainThreadNode>();
    Director::getInstance()->setNotificationNode(mainThreadNode);
}

void GameUtils::closeMainThreadCheck() {
    if (mainThreadNode.exchange(nullptr)) Director::getInstance()->setNotificationNode(nullptr);
}

void GameUtils::_checkOnceMainThread() {
    // A frame never waits for a posting thread; the jobs keep until the next one.
    std::unique_lock lock(queueLock, std::try_to_lock);
    if (!lock) return;
    // Emptying the queue first means that a job posted by a running job lands in the new list, for
    // the next frame.
    std::vector<Job> due = std::exchange(jobs, {});
    for (const auto& [name, job] : perFrameJobs) {
        // Copied, so a job may remove itself or others while the list runs; one removed now still
        // runs this frame.
        if (job) due.push_back(job);
    }
    // Jobs may post or stop jobs, which takes this same non-recursive lock, so it must be free
    // before they run.
    lock.unlock();
    for (const Job& job : due) job();
}
