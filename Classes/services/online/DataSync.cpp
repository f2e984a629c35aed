/*
 * Sends cloud requests to Java and brings each answer back to the callback that waits for it. A
 * request first stores its callback under a new id and starts a timer, and then calls Java with
 * that id. Whichever comes first, answer or timer, goes through the same finishing method, which
 * takes the callback out, so the later one finds nothing. Answers reach the main thread by `post`,
 * and the callback maps therefore have no lock; only the id map has one.
 */
#include "services/online/DataSync.h"

#include <rapidjson/document.h>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "core/VeltoValueMap.h"
#include "engine/actions/Actions.h"
#include "engine/java/JavaClass.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

constexpr JavaClass kJava(DataSync::kJavaClass);
constexpr char kIdMapKey[] = "_DS_DP";
// Each request's timer has the tag base minus id, so id 1 gets -627346 and can be stopped without
// touching the others.
constexpr int kTimerTagBase = -627345;

/// The Java side prints a list as `... value = {-a={JSON}, -b={JSON}} }`. This puts its names in quotes; "" for no
/// list.
std::string listAsJson(std::string_view answer) {
    constexpr std::string_view kMarker = "value = {-";
    const size_t marker = answer.find(kMarker);
    if (marker == std::string_view::npos) return "";
    std::string_view rest = answer.substr(marker + kMarker.size());
    // Drops the outermost closing brace, which belongs to the text around the list. From `value =
    // {-a={"t":1}} }` the result is `{"-a":{"t":1}} `.
    if (!rest.empty()) rest.remove_suffix(1);

    std::string json = "{\"-";
    const auto rewrite = [&](std::string_view from, std::string_view to) {
        if (!rest.starts_with(from)) return false;
        json += to;
        rest.remove_prefix(from.size());
        return true;
    };
    for (bool quoted = false; !rest.empty();) {
        // Only outside quotes, since a string in the data may hold the same characters.
        if (!quoted && (rewrite(", -", ",\"-") || rewrite("={", "\":{"))) continue;
        if (rest.front() == '"') quoted = !quoted;
        // Inside quotes a backslash is taken together with the character after it, so an escaped
        // quote doesn't end the string.
        const std::string_view character = rest.substr(0, quoted && rest.front() == '\\' ? 2 : 1);
        // Replacing the text by itself copies it and moves on.
        rewrite(character, character);
    }
    return json;
}

void readList(const std::string& answer, DataSync::RequestList& list) {
    // Cleared before parsing, so an answer that can't be read leaves an empty list and not the old
    // entries.
    list.clear();
    rapidjson::Document document;
    if (!DataCoder::getJsonDocFromString(listAsJson(answer).c_str(), document)) return;
    VeltoValueMap(document).forEach([&list](const std::string& key, const VeltoValueMap& value) {
        // The key keeps its leading dash, as in "-a".
        list[key].key = key;
        list[key].importFromVeltoValueMap(value);
    });
}

}  // namespace

std::string DataSyncRequestUnit::exportToJsonString() const {
    return DataCoder::writeValueMapToJsonString({{"t", Value(t)}, {"i", Value(i)}, {"d", Value(d)}});
}

void DataSyncRequestUnit::importFromVeltoValueMap(const VeltoValueMap& map) {
    t = map["t"].asInt();
    i = map["i"].asInt();
    d = map["d"].asString();
}

void DataSync::_init() {
    DataCoder::getInstance()->loadMap(kIdMapKey, dataSyncIdToPlatformId);
}

void DataSync::login() {
    kJava.call("login");
}

void DataSync::logout() {
    kJava.call("logout");
}

void DataSync::cancelPlatformWrite() {
    kJava.call("cancelPlatformWrite");
}

void DataSync::writeUserData(std::int64_t version, const std::string& data, WriteCallback callback, float timeout) {
    // The arguments are evaluated before the call, so the callback and its timer are in place
    // before Java can answer.
    kJava.call("writeUserData", _awaitWrite(std::move(callback), timeout), version, data);
}

void DataSync::safeWriteUserData(std::int64_t version, const std::string& data, WriteCallback callback, float timeout) {
    const auto writeIfNewer = [=, this](std::int64_t stored) {
        // With version 8, a stored 7 leads to a write, while a stored 8 reports success without
        // one. A failed read reports failure, as nothing is known of the stored version. The read
        // and the write each get the full time-out, so the two together may take twice as long.
        if (stored != kFailed && stored < version) return writeUserData(version, data, callback, timeout);
        if (callback) callback(stored != kFailed);
    };
    readUserDataVersion(writeIfNewer, timeout);
}

void DataSync::readUserData(ReadCallback callback, float timeout) {
    kJava.call("readUserData", _awaitRead(std::move(callback), timeout));
}

void DataSync::readUserDataVersion(std::function<void(std::int64_t)> callback, float timeout) {
    const auto passVersion = [callback](std::int64_t version, const std::string&) {
        if (callback) callback(version);
    };
    kJava.call("readUserDataVersion", _awaitRead(passVersion, timeout));
}

void DataSync::readOtherUserData(const std::string& player, ReadCallback callback, float timeout) {
    kJava.call("readOtherUserData", _awaitRead(std::move(callback), timeout), player);
}

void DataSync::pushOtherUserRequest(const std::string& player, const DataSyncRequestUnit& unit, WriteCallback callback,
                                    float timeout) {
    // The type is also passed by itself, beside the JSON. The unit's `key` isn't exported; a
    // reader takes it from the entry's name in the list.
    kJava.call("pushOtherUserRequest", _awaitWrite(std::move(callback), timeout), player, unit.t,
               unit.exportToJsonString());
}

void DataSync::clearAndReadUserRequest(int type, std::function<void(RequestList*)> callback, float timeout) {
    const auto fillList = [=, this](std::int64_t version, const std::string& answer) {
        // On a failure the stored list stays as it was. The pointer leads into `userRequestLists`,
        // whose entries don't move, but the next successful read of this type refills the same
        // list.
        RequestList* list = version < 0 ? nullptr : &getUserRequestList(type);
        if (list) readList(answer, *list);
        if (callback) callback(list);
    };
    kJava.call("clearAndReadUserRequest", _awaitRead(fillList, timeout), type);
}

void DataSync::deleteUserRequest(int type, const std::string& key, WriteCallback callback, float timeout) {
    kJava.call("deleteUserRequest", _awaitWrite(std::move(callback), timeout), type, key);
}

int DataSync::_awaitRead(ReadCallback callback, float timeout) {
    // Reads and writes draw on one counter, so their ids, and with them their timer tags, can't
    // collide.
    const int id = ++nextId;
    readCallbacks[id] = std::move(callback);
    _delayDo(id, timeout, [this, id] { onReadUserDataFinished(id, kFailed, "", true); });
    return id;
}

int DataSync::_awaitWrite(WriteCallback callback, float timeout) {
    const int id = ++nextId;
    writeCallbacks[id] = std::move(callback);
    _delayDo(id, timeout, [this, id] { onWriteUserDataFinished(id, false, true); });
    return id;
}

void DataSync::_delayDo(int id, float seconds, std::function<void()> job) {
    GameUtils::getInstance()->startMainThreadCheck();
    Director::getInstance()->getNotificationNode()->runAction(
        Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(job))), kTimerTagBase - id);
}

void DataSync::_cancelDelayDo(int id) {
    if (Node* node = Director::getInstance()->getNotificationNode()) node->stopActionByTag(kTimerTagBase - id);
}

void DataSync::post(std::function<void(DataSync&)> answer) {
    Director::getInstance()->runOnMainThread([answer = std::move(answer)] { answer(*getInstance()); });
}

void DataSync::onLoginStatusChange(bool isLogin) {
    // Changed before the callback runs, so `isLogin` already gives the new state there. The
    // callback is called through a copy, which lets it set another in its place.
    const bool was = std::exchange(loggedIn, isLogin);
    if (const auto callback = loginStatusChangeCallback) callback(was, isLogin);
}

void DataSync::onReadUserDataFinished(int id, std::int64_t version, const std::string& data, bool timedOut) {
    // Taken out before it is called, so the callback may start new requests, and a second finish
    // for this id returns below.
    const auto waiting = readCallbacks.extract(id);
    if (!waiting) return;
    timedOut ? cancelPlatformWrite() : _cancelDelayDo(id);
    if (waiting.mapped()) waiting.mapped()(version, data);
}

void DataSync::onWriteUserDataFinished(int id, bool ok, bool timedOut) {
    const auto waiting = writeCallbacks.extract(id);
    if (!waiting) return;
    // After a time-out the timer's own action is what runs here, so there is nothing left to stop.
    if (!timedOut) _cancelDelayDo(id);
    if (waiting.mapped()) waiting.mapped()(ok);
}

std::string DataSync::readDataSyncIdToPlatformId(const std::string& dataSyncId) const {
    const std::lock_guard lock(idMapLock);
    const auto entry = dataSyncIdToPlatformId.find(dataSyncId);
    // Returned as a copy, so the caller holds nothing of the map once the lock is gone.
    return entry == dataSyncIdToPlatformId.end() ? "" : entry->second;
}

void DataSync::saveDataSyncIdToPlatformId(const std::string& dataSyncId, const std::string& platformId) {
    const std::lock_guard lock(idMapLock);
    // An unchanged pair isn't saved again. A new id starts out as an empty string, so pairing it
    // with an empty platform id saves nothing either.
    if (std::exchange(dataSyncIdToPlatformId[dataSyncId], platformId) == platformId) return;
    // Still under the lock, so that no other thread changes the map while it is being written.
    DataCoder::getInstance()->saveMap(kIdMapKey, dataSyncIdToPlatformId);
}
