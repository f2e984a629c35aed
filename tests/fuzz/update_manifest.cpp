// The resource update manifest, as it comes from the server and as it lies on the disk. A manifest that is taken
// must name no file outside the update's folder.
#include <cstdlib>

#include "FuzzEngine.h"
#include "core/DataCoder.h"
#include "engine/net/UpdateManifest.h"
#include "engine/storage/FileUtils.h"

namespace {

// The reader's promise, checked a step at a time: no step that is empty or begins with a dot, and not absolute.
bool leavesTheFolder(const std::string& path) {
    const std::string steps = '/' + path;
    for (size_t slash = 0; slash != std::string::npos; slash = steps.find('/', slash + 1)) {
        if (slash + 1 == steps.size() || steps[slash + 1] == '.' || steps[slash + 1] == '/') return true;
    }
    return false;
}

void read(const std::string& json) {
    static const std::optional<UpdateManifest> shipped =
        UpdateManifest::parse(R"({"version": "1.10", "remoteManifestUrl": "u", "packageUrl": "p", "assets": {}})");
    const std::optional<UpdateManifest> manifest = UpdateManifest::parse(json);
    if (!manifest) return;
    for (const auto& [path, digest] : manifest->sha256ByPath) {
        if (leavesTheFolder(path)) std::abort();
    }
    manifest->isNewerThan(*shipped);
    shipped->isNewerThan(*manifest);
}

}  // namespace

// A downloaded manifest is read as it came; between two runs it lies scrambled as a user file, and the shipped one
// as an asset.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz_engine::bytesOf(data, size);
    read(std::string(bytes));

    static const std::string stored = FileUtils::getInstance()->getWritablePath() + "main.manifest.remote";
    fuzz_engine::putFile(stored, bytes);
    for (const bool isAsset : {false, true}) {
        std::string text;
        if (DataCoder::readStringFromEncodeFile(stored, text, isAsset)) read(text);
    }
    return 0;
}
