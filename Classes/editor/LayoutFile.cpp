/*
 * Reads a named layout file into a document that the caller owns and hands back a view of its
 * root, so the document must outlive the view. Layers and projects differ only in their extension.
 * Both pass one check of decoding, root type and depth, and a failure in any of these ends in the
 * same report and an empty view.
 */
#include "editor/LayoutFile.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"
#include "engine/base/Log.h"

namespace {

// Records are walked, built and drawn by recursion. A level of nodes or of actions takes two levels of JSON.
constexpr int kMaxDepth = 128;

// Stops going down once no levels are left, so this recursion is bounded too. With levelsLeft at 0
// a number or an empty array still fits, but an array with one element does not.
bool fitsDepth(const rapidjson::Value& value, int levelsLeft) {
    const auto fits = [&](const rapidjson::Value& inner) { return levelsLeft > 0 && fitsDepth(inner, levelsLeft - 1); };
    if (value.IsArray()) return std::all_of(value.Begin(), value.End(), fits);
    if (!value.IsObject()) return true;
    return std::all_of(value.MemberBegin(), value.MemberEnd(), [&](const auto& member) { return fits(member.value); });
}

VeltoValueMap readFile(const std::string& file, rapidjson::Document& document) {
    const std::string path = "res/editor/" + file;
    if (DataCoder::readJsonDocFromEncodeFile(path, document, true, true) && document.IsObject() &&
        fitsDepth(document, kMaxDepth)) {
        return VeltoValueMap(document);
    }
    LayoutFile::reportError(path, "readFile");
    return {};
}

}  // namespace

VeltoValueMap LayoutFile::readLayer(const std::string& name, rapidjson::Document& document) {
    return readFile(name + ".vet", document);
}

VeltoValueMap LayoutFile::readProject(const std::string& name, rapidjson::Document& document) {
    return readFile(name + ".vetp", document);
}

// The default for `where` is evaluated at the call, so the logged file and line are the caller's.
void LayoutFile::reportError(const std::string& what, const char* function, std::source_location where) {
    Log::debug("{}", what);
    Log::error("{} function:{} line:{}", where.file_name(), function, where.line());
}
