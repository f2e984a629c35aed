/*
 * Puts the services on a Java side that only records, and lets tests supply their own asset files.
 * Calls that ask for a state are answered from fields the test sets; the others become text in a
 * list that `take` empties. Assets go into a folder below the temporary one, which `_start` adds
 * to the search paths before the framework is initialised.
 */
#include "ServicesTest.h"

#include "core/DataCoder.h"
#include "core/VeltoGlobalSetting.h"
#include "engine/storage/FileUtils.h"

namespace {

struct ToText {
    // As an exact match that is no template, this overload wins for an empty value, which then
    // becomes "".
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

JavaValue RecordingJava::callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) {
    const std::lock_guard lock(mutex);
    if (method.name == "getNetworkState") {
        return online;
    }
    if (method.name == "isAdsReady") {
        // The placement is the last argument and must be a string. Neither this question nor the
        // network one is recorded.
        return readyAds.contains(std::get<std::string>(arguments.back()));
    }
    if (method.name == "showAds") {
        // Showing an ad uses it up, so the placement must be made ready again. The call is still
        // recorded below.
        readyAds.erase(std::get<std::string>(arguments.back()));
    }
    std::string list;
    for (size_t index = 0; index < arguments.size(); ++index) {
        list += (index > 0 ? ", " : "") + std::visit(ToText(), arguments[index]);
    }
    calls.push_back(method.name + "(" + list + ")");
    return {};
}

// Empties the whole list: calls that do not match `prefix` are dropped too and cannot be taken
// later.
std::vector<std::string> RecordingJava::take(const std::string& prefix) {
    const std::lock_guard lock(mutex);
    std::vector<std::string> taken = std::exchange(calls, {});
    std::erase_if(taken, [&prefix](const std::string& call) { return !call.starts_with(prefix); });
    return taken;
}

void RecordingJava::setAdReady(const std::string& placement, bool ready) {
    const std::lock_guard lock(mutex);
    if (ready) {
        readyAds.insert(placement);
    } else {
        readyAds.erase(placement);
    }
}

void ServicesTest::SetUp() {
    EngineTest::SetUp();
    JavaBackend::setCurrent(&java);
    _start();
}

void ServicesTest::TearDown() {
    EngineTest::TearDown();
    // The engine shuts down with the recorder still in place. It is a member of the fixture, so it
    // must be unset before the fixture goes.
    JavaBackend::setCurrent(nullptr);
}

void ServicesTest::restart() {
    EngineTest::restart();
    // Drops what was recorded up to here; calls made by the new start stay in the list.
    java.take();
    _start();
}

void ServicesTest::_start() {
    // Needed after each launch, which empties the search paths.
    FileUtils::getInstance()->addSearchPath(tempDir() + "assets");
    VeltoGlobalSetting::gameInit();
}

void ServicesTest::writeAsset(const std::string& path, const std::string& text) {
    const std::filesystem::path file = tempDir() + "assets/" + path;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(FileUtils::getInstance()->writeFile(file, text));
}

void ServicesTest::writeTable(const std::string& name, const std::string& json) {
    writeAsset("table/table_" + name + ".json", DataCoder::encodeAssetString(json));
}
