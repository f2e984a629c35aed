/*
 * Plays the sign-in service and the cloud for one local player, with text files as storage. The
 * constructor enters the Java methods in the table. Their file work runs as jobs on the host's
 * thread, and the results return through `LoginManager` and `DataSync` under the id of the
 * request. Saves and requests have a file per player, and requests are split further by type.
 */
#include "host/HostAccount.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/java/JavaMethodTable.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/FileUtils.h"
#include "host/HostScript.h"
#include "host/HostThread.h"
#include "services/online/DataSync.h"
#include "services/online/LoginManager.h"

namespace {

using Text = const std::string&;

/// Its version, a line break, and the data.
std::string saveFile(Text player) {
    // Percent-encoding keeps a player's id from adding a path separator to the file name.
    return "cloud_" + codecs::encodePercent(player) + ".txt";
}

/// A line "-KEY=JSON" for each, with rising numbers as keys.
std::string requestFile(Text player, int type) {
    return fmt::format("requests_{}_{}.txt", codecs::encodePercent(player), type);
}

}  // namespace

HostAccount::HostAccount(const HostContext& context) : HostService(context) {
    _defineSignIn();
    _defineSaves();
    _defineRequests();
}

void HostAccount::_defineSignIn() {
    const std::string network = LoginManager::kJavaClass;
    java.define(network, "login", [this] {
        thread.post([this] {
            // The network is looked at when the job runs, not when the game asks, so a change of
            // script in between counts.
            signedIn = script.network.load();
            // No service checks a token here.
            LoginManager::postLoginResult(signedIn, "");
        });
    });
    java.define(network, "logout", [this] { signedIn = false; });
    java.define(network, "isLogin", [this] { return signedIn.load(); });
    // Three fields parted by tabs, the first being the player's id; empty text when signed out.
    java.define(network, "reloadUserGraph",
                [this] { return signedIn ? fmt::format("{}\tLocal Player\tPlayer", kPlayer) : std::string(); });
}

void HostAccount::_defineSaves() {
    const std::string cloud = DataSync::kJavaClass;
    java.define(cloud, "login", [this] { _setCloudLogin(script.network); });
    java.define(cloud, "logout", [this] { _setCloudLogin(false); });
    java.define(cloud, "writeUserData", [this](int id, std::int64_t version, Text data) {
        // The text is put together before the job is posted, because `data` is a reference that
        // need not outlive this call.
        _answerWrite(id, [text = fmt::format("{}\n{}", version, data)] {
            return FileUtils::getInstance()->writeFile(_pathOf(saveFile(kPlayer)), text);
        });
    });
    // Both get the same answer, version and data together.
    for (const char* method : {"readUserData", "readUserDataVersion"}) {
        java.define(cloud, method, [this](int id) { _answerRead(id, [] { return _readSave(kPlayer); }); });
    }
    java.define(cloud, "readOtherUserData",
                [this](int id, Text player) { _answerRead(id, [player] { return _readSave(player); }); });
}

void HostAccount::_defineRequests() {
    const std::string cloud = DataSync::kJavaClass;
    java.define(cloud, "pushOtherUserRequest", [this](int id, Text player, int type, Text json) {
        _answerWrite(id, [=] { return _addRequest(player, type, json); });
    });
    java.define(cloud, "clearAndReadUserRequest", [this](int id, int type) {
        _answerRead(id, [type] {
            // The lines "-1=A" and "-2=B" become "{ value = {-1=A, -2=B} }", and no lines give
            // empty inner braces. Requests carry no version, hence the 0.
            return Save{0,
                        fmt::format("{{ value = {{{}}} }}", fmt::join(_readLines(requestFile(kPlayer, type)), ", "))};
        });
    });
    java.define(cloud, "deleteUserRequest", [this](int id, int type, Text key) {
        _answerWrite(id, [file = requestFile(kPlayer, type), key] {
            std::vector<std::string> lines = _readLines(file);
            // The key comes with its dash. The added '=' makes "-1" match "-1=A" but not "-12=B".
            std::erase_if(lines, [&key](Text line) { return line.starts_with(key + '='); });
            return _writeLines(file, lines);
        });
    });
}

void HostAccount::_setCloudLogin(bool on) {
    thread.post([on] { DataSync::post([on](DataSync& cloud) { cloud.onLoginStatusChange(on); }); });
}

void HostAccount::_answerRead(int id, std::function<Save()> job) {
    // With no network the request gets no answer at all, neither a failure nor an empty save.
    if (!script.network) return;
    thread.post([id, job] {
        // The job runs while the capture is made, so the file is read on the host's thread and
        // just its result travels on to `DataSync`.
        DataSync::post(
            [id, save = job()](DataSync& cloud) { cloud.onReadUserDataFinished(id, save.version, save.data); });
    });
}

void HostAccount::_answerWrite(int id, std::function<bool()> job) {
    if (!script.network) return;
    thread.post(
        [id, job] { DataSync::post([id, ok = job()](DataSync& cloud) { cloud.onWriteUserDataFinished(id, ok); }); });
}

HostAccount::Save HostAccount::_readSave(const std::string& player) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(_pathOf(saveFile(player)));
    // "7", a line break and "abc" give version 7 and "abc". Empty text gives version 0 and empty
    // data, since a line break that is not found makes the start `npos + 1`, which is 0.
    return {std::strtoll(text.c_str(), nullptr, 10), text.substr(text.find('\n') + 1)};
}

bool HostAccount::_addRequest(const std::string& player, int type, const std::string& json) {
    const std::string file = requestFile(player, type);
    std::vector<std::string> lines = _readLines(file);
    // Skips the dash and stops at '=', so a last line "-12=A" gives 12 and the new line gets 13.
    // An empty list starts at 1. New lines go to the end, so the last one has the highest number.
    const unsigned long last = lines.empty() ? 0 : std::strtoul(lines.back().c_str() + 1, nullptr, 10);
    lines.push_back(fmt::format("-{}={}", last + 1, json));
    return _writeLines(file, lines);
}
