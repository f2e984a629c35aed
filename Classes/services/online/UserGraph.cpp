#include "services/online/UserGraph.h"

#include <fmt/core.h>

#include <unordered_set>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "engine/base/Log.h"
#include "engine/net/Downloader.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "services/online/Fields.h"
#include "services/online/LoginManager.h"

namespace {

FileUtils* files() {
    return FileUtils::getInstance();
}

bool isFileName(const std::string& id) {
    return id != "." && id != ".." && id.find_first_of("/\\") == std::string::npos;
}

/// What all profiles share of their pictures.
struct Heads : Singleton<Heads> {
    Heads() {
        downloader.onDataTaskSuccess = [this](const DownloadTask& task, const std::string& bytes) {
            Log::debug("{} download succeed!", task.identifier);
            if (!bytes.empty()) files()->writeFile(UserGraph::graphPath() + task.identifier, bytes);
            endDownload(task.identifier);
        };
        downloader.onTaskError = [this](const DownloadTask& task, int, const std::string&) {
            Log::debug("{} download failed!", task.identifier);
            endDownload(task.identifier);
        };
    }

    void endDownload(std::string name) {
        inDownloadNames.erase(name);
        GameUtils::dispatchCustomEvent(UserGraph::kHeadEvent, &name);
    }

    std::unordered_set<std::string> inDownloadNames;
    std::unordered_set<std::string> textureCacheKeys;
    Downloader downloader;
};

}  // namespace

std::string UserGraph::graphPath() {
    std::string folder = DataCoder::getInstance()->getUserDataPath() + "graph/";
    files()->createDirectory(folder);
    return folder;
}

void UserGraph::reloadByID(const std::string& newId) {
    id = isFileName(newId) ? newId : "";
    const auto record = fieldsOf<3>(isAvailable() ? files()->getStringFromFile(graphPath() + id) : "");
    name = record[0];
    firstName = record[1];
    email = record[2];
}

void UserGraph::clear() {
    *this = UserGraph();
}

void UserGraph::save() const {
    if (isAvailable()) files()->writeFile(graphPath() + id, name + '\t' + firstName + '\t' + email);
}

void UserGraph::setNameAndSave(const std::string& newName, const std::string& newFirstName) {
    if (name == newName && firstName == newFirstName) return;
    name = newName;
    firstName = newFirstName;
    save();
}

void UserGraph::setEmailAndSave(const std::string& newEmail) {
    if (std::exchange(email, newEmail) != newEmail) save();
}

std::string UserGraph::getHeadFileName(const std::string& id, HeadSize size) {
    return fmt::format("{}_{}_{}", id, size.height, size.width);
}

bool UserGraph::parseHeadFileName(const std::string& fileName, std::string& id, HeadSize& size) {
    const auto fields = fieldsOf<3>(fileName, '_');
    const auto number = [&fields](int index) { return DataCoder::fastConvertStringToInt(fields[index].c_str()); };
    id = fields[0];
    size = std::ranges::count(fileName, '_') >= 2 ? HeadSize{number(1), number(2)} : HeadSize{0, number(1)};
    return size.height != 0 || size.width != 0;
}

std::string UserGraph::getHeadPath(HeadSize size) const {
    return graphPath() + getHeadFileName(id, size);
}

std::string UserGraph::getHeadDownloadPath(HeadSize size) const {
    return LoginManager::getInstance()->graphRequest(
        id,
        fmt::format("/picture?height={}&width={}&migration_overrides={{october_2012:true}}", size.height, size.width));
}

bool UserGraph::isHeadAvailable(HeadSize size) const {
    return isAvailable() && files()->isFileExist(getHeadPath(size));
}

void UserGraph::deleteHead(HeadSize size) const {
    if (isAvailable()) files()->removeFile(getHeadPath(size));
}

bool UserGraph::downloadHead(HeadSize size) const {
    if (!isAvailable() || isHeadAvailable(size)) return false;
    Heads* heads = Heads::getInstance();
    const std::string fileName = getHeadFileName(id, size);
    if (!heads->inDownloadNames.insert(fileName).second) return false;
    heads->downloader.createDownloadDataTask(getHeadDownloadPath(size), fileName);
    return true;
}

Sprite* UserGraph::createHeadSprite(HeadSize size) const {
    Sprite* head = isHeadAvailable(size) ? Sprite::create(getHeadPath(size)) : nullptr;
    if (head) Heads::getInstance()->textureCacheKeys.insert(getHeadPath(size));
    return head;
}

void UserGraph::clearHeadsTextureCache() {
    for (const std::string& key : Heads::getInstance()->textureCacheKeys) {
        TextureCache::getInstance()->removeTextureForKey(key);
    }
}
