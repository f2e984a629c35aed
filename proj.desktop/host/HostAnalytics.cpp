/*
 * Turns tracking calls into lines of a local log. Each supported pair of method name and argument
 * types gets its own entry in the table. A call is formatted on the calling thread, then written
 * and, if need be, rotated on the host's thread.
 */
#include "host/HostAnalytics.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/base/Clock.h"
#include "engine/java/JavaMethodTable.h"
#include "engine/storage/FileUtils.h"
#include "host/HostThread.h"
#include "services/EventTracker.h"

template <class... Arguments>
void HostAnalytics::_defineLogged(const std::string& method) {
    java.define(EventTracker::kJavaClass, method, [this, method](const Arguments&... arguments) {
        // Made before posting, so the time is that of the event and no reference to an argument is
        // kept. A call of `trackPlayerLevel` with 5 gives the seconds, the name and "5", parted by
        // tabs.
        std::string line = fmt::format("{}\t{}", Clock::wallSeconds(), method);
        ((line += fmt::format("\t{}", arguments)), ...);
        thread.post([line] { _append(line); });
    });
}

HostAnalytics::HostAnalytics(const HostContext& context) : HostService(context) {
    using Text = std::string;
    _defineLogged<Text>("trackEvent");
    _defineLogged<Text, Text>("trackEvent");
    _defineLogged<Text, Text, Text>("trackEvent");
    _defineLogged<Text, Text, Text, Text, Text>("trackEvent");
    _defineLogged<Text, double>("trackSumValue");
    _defineLogged<double, double>("trackPurchase");
    _defineLogged<Text, int, double, double>("trackPurchase");
    _defineLogged<int>("trackPlayerLevel");
    _defineLogged<double>("trackLimitGetCoins");
    for (const char* method : {"trackLimitStageStart", "trackLimitStageSuccess", "trackLimitStageFailed"}) {
        _defineLogged<Text>(method);
    }
    for (const char* method : {"trackLimitUseItems", "trackLimitBuyItems", "trackLimitGetItems"}) {
        _defineLogged<Text, int, double>(method);
    }
}

void HostAnalytics::_append(const std::string& line) {
    const std::string path = _pathOf("analytics.log");
    std::ofstream log(path, std::ios::app | std::ios::ate);
    log << line << std::endl;
    // The stream stands at the end of the file, so its position is the file's size. The check
    // follows the write, so a log may pass 131072 bytes by part of its last line.
    if (log.tellp() > kMaxLogBytes) {
        FileUtils::getInstance()->renameFile(path, _pathOf("analytics.old.log"));
    }
}
