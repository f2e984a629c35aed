/*
 * Turns the JSON text of an update manifest into a checked value and ranks two manifests by
 * version. Parsing is all or nothing: a missing version or asset table, or one bad path or digest,
 * gives no manifest, while absent URLs merely stay empty.
 */
#include "engine/net/UpdateManifest.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

std::string textOf(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return "";
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

/// Relative, and without a step that is empty or begins with a dot: the updater keeps such names for itself.
bool staysInside(const std::string& path) {
    // The added slashes let two searches cover both ends as well: "../a" becomes "/../a/", which
    // holds "/.", and "/a" or an empty path gives "//".
    const std::string steps = '/' + path + '/';
    return steps.find("/.") == std::string::npos && steps.find("//") == std::string::npos &&
           steps.find_first_of(std::string_view("\\\0", 2)) == std::string::npos;
}

// Zeros at the end are dropped, so "1.2.0" and "1.2" both become {1, 2} and neither is newer.
std::vector<long> numbersOf(const std::string& version) {
    std::vector<long> numbers;
    std::istringstream stream(version);
    for (std::string step; std::getline(stream, step, '.');) numbers.push_back(std::strtol(step.c_str(), nullptr, 10));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

std::optional<UpdateManifest> UpdateManifest::parse(const std::string& json) {
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError()) return std::nullopt;
    UpdateManifest manifest{
        textOf(document, "version"), textOf(document, "packageUrl"), textOf(document, "remoteManifestUrl"), {}};
    // A root that is no object has an empty version, so HasMember is asked of objects only.
    if (manifest.version.empty() || !document.HasMember("assets") || !document["assets"].IsObject())
        return std::nullopt;

    for (const auto& asset : document["assets"].GetObject()) {
        // The length is passed along because a JSON name may hold an escaped null, which
        // staysInside then refuses.
        const std::string path(asset.name.GetString(), asset.name.GetStringLength());
        const std::string digest = textOf(asset.value, "sha256");
        if (!staysInside(path) || digest.empty()) return std::nullopt;
        manifest.sha256ByPath[path] = digest;
    }
    return manifest;
}

bool UpdateManifest::isNewerThan(const UpdateManifest& other) const {
    return numbersOf(version) > numbersOf(other.version);
}
