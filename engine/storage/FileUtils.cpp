/*
 * Finds and reads resources, and replaces files so that a reader meets the old contents or the
 * new, not a mixture. A relative name is tried in the search paths and then in the resource root,
 * and a hit is remembered in `foundPaths`. Writing takes its path as given, fills and syncs a
 * draft, renames it over the target and then forgets the remembered paths. One mutex guards the
 * folders, the search paths and the remembered hits; file contents are read and written without
 * it.
 */
#include "engine/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDraftMark = ".draft";

/// Closes a file descriptor when it goes.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~OpenFile() {
        if (isOpen()) ::close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const { return descriptor >= 0; }
    bool sync() { return ::fsync(descriptor) == 0; }

    std::optional<std::string> readAll() {
        struct stat status {};
        // Pipes, devices and folders have no size to read up to, so only regular files are
        // accepted.
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const ssize_t count = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
            // The file has shrunk since its size was taken; the string is cut to what was read. An
            // interrupted read changes nothing and is tried again.
            if (count == 0) break;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) filled += static_cast<std::size_t>(count);
        }
        bytes.resize(filled);
        return bytes;
    }

    bool writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int descriptor;
};

/// What `writeFile` names the new contents until they replace the old: the path, ".draft" and a number.
std::string draftOf(const std::string& path) {
    // Numbered, so that threads writing one file do not share a draft.
    static std::atomic<unsigned> draftCount = 0;
    return path + std::string(kDraftMark) + std::to_string(draftCount++);
}

// Accepts "save.json.draft12" but neither "save.draft" nor "save.draft1x", so that the sweep
// spares files which merely resemble a draft.
bool isDraft(const fs::path& path) {
    const std::string name = path.filename().string();
    const size_t mark = name.rfind(kDraftMark);
    if (mark == std::string::npos || mark + kDraftMark.size() == name.size()) return false;
    return name.find_first_not_of("0123456789", mark + kDraftMark.size()) == std::string::npos;
}

/// A game killed while writing leaves its draft behind, and each kill would add one. The game's own files lie at most
/// two folders down, and a folder given to the game may hold more than its data.
constexpr int kDeepestDraft = 2;

void removeDraftsBelow(const std::string& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        // Direct entries have depth 0. Files at depth 2 are still looked at, but folders there are
        // not entered.
        if (entry.depth() >= kDeepestDraft) entry.disable_recursion_pending();
        // Kept apart from `error`, so that one entry that cannot be examined or removed does not
        // end the walk.
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && isDraft(entry->path())) fs::remove(entry->path(), ignored);
    }
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const std::string& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // The sync comes before the caller's rename, so the final name does not reach the disk ahead
    // of its contents. `lastError` reads `errno` while the file is still open, before closing
    // could change it.
    return file.isOpen() && file.writeAll(bytes) && file.sync() ? std::error_code() : lastError();
}

/// Makes a rename last. Some file systems cannot sync a folder, and the file is whole either way.
void syncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    OpenFile file(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
    if (file.isOpen()) file.sync();
}

std::string withSlash(std::string folder) {
    // An empty folder stays empty; a slash would turn it into the root of the file system.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

std::string absoluteFolder(const fs::path& folder) {
    std::error_code ignored;
    return withSlash(fs::absolute(folder, ignored).lexically_normal().string());
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// For a program at /game/bin/app this gives "/game/". If the link cannot be read, the current
// folder serves instead.
std::string folderAboveProgram() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return absoluteFolder(error ? fs::path(".") : program.parent_path().parent_path());
}

/// A data folder for programs that chose none, so that they can never touch a player's.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ignored;
        path = (fs::temp_directory_path(ignored) / "pumletopia-XXXXXX").string();
        // `mkdtemp` replaces the X's in place, so `path` then holds the real name.
        if (!::mkdtemp(path.data())) Log::warning("FileUtils: cannot make {}: {}", path, lastError().message());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path;
};

}  // namespace

FileUtils* FileUtils::getInstance() {
    // Never destroyed: sound workers may still look for a file while the program ends.
    static auto* instance = new FileUtils;
    return instance;
}

FileUtils::FileUtils() : resourceRoot(folderAboveProgram()) {}

void FileUtils::setResourceRoot(const std::string& folder) {
    std::lock_guard lock(mutex);
    resourceRoot = absoluteFolder(folder);
    foundPaths.clear();
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard lock(mutex);
    return resourceRoot;
}

bool FileUtils::setWritablePath(const std::string& folder) {
    if (!createDirectory(folder) || ::access(folder.c_str(), W_OK | X_OK) != 0) return false;
    // Sweeps before the mutex is taken, so lookups do not wait for the walk. Call this before
    // anything writes to the folder, as the sweep would also delete a draft in use.
    removeDraftsBelow(folder);
    std::lock_guard lock(mutex);
    writablePath = absoluteFolder(folder);
    return true;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(mutex);
    if (writablePath.empty()) {
        // Made on the first request without a chosen folder and removed with its contents when the
        // program ends.
        static const ScratchFolder scratch;
        writablePath = absoluteFolder(scratch.path);
    }
    return writablePath;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard lock(mutex);
    return searchPaths;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    std::lock_guard lock(mutex);
    searchPaths = std::move(paths);
    foundPaths.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard lock(mutex);
    // Removing the path first means that adding it again moves it instead of listing it twice.
    std::erase(searchPaths, path);
    searchPaths.insert(front ? searchPaths.begin() : searchPaths.end(), path);
    // A new search path may hold a file that comes before one already remembered.
    foundPaths.clear();
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard lock(mutex);
    foundPaths.clear();
}

// The caller must hold the mutex. With the root "/game/" and the search path "skins", "a.png"
// gives "/game/skins/a.png" and then "/game/a.png".
std::vector<std::string> FileUtils::_candidates(const std::string& name) const {
    if (name.empty()) return {};
    if (name.starts_with('/')) return {name};

    std::vector<std::string> candidates;
    for (const std::string& folder : searchPaths) {
        candidates.push_back((folder.starts_with('/') ? "" : resourceRoot) + withSlash(folder) + name);
    }
    candidates.push_back(resourceRoot + name);
    return candidates;
}

// An absolute name comes back unchecked. Hits are remembered without another look at the disk, so
// changes made outside this class need `purgeCachedEntries`. Misses are not remembered, and a file
// that appears later is found.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.starts_with('/')) return name;

    std::lock_guard lock(mutex);
    if (const auto found = foundPaths.find(name); found != foundPaths.end()) return found->second;
    for (const std::string& candidate : _candidates(name)) {
        if (isFile(candidate)) return foundPaths[name] = candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    // Checks the disk again, because the path may be absolute and unchecked, or remembered.
    return isFile(fullPathForFilename(name));
}

bool FileUtils::isDirectoryExist(const std::string& name) const {
    std::lock_guard lock(mutex);
    for (const std::string& candidate : _candidates(name)) {
        if (isFolder(candidate)) return true;
    }
    return false;
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    // Without `O_NONBLOCK`, opening a pipe could wait for a writer; `readAll` then turns the pipe
    // down. An empty path fails to open and gives nothing.
    OpenFile file(fullPathForFilename(name), O_RDONLY | O_NONBLOCK);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

// A missing file and an empty one look the same here; `readFile` tells them apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readFile(name).value_or("");
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string bytes = getStringFromFile(name);
    return {bytes.begin(), bytes.end()};
}

bool FileUtils::writeFile(const std::string& path, std::string_view bytes) {
    const std::string draft = draftOf(path);

    std::error_code error = writeAndSync(draft, bytes);
    // The draft lies in the target's own folder, hence on the same file system, where a rename
    // replaces the old file in one step.
    if (!error) fs::rename(draft, path, error);
    if (error) {
        ::unlink(draft.c_str());
        Log::warning("FileUtils: cannot write {}: {}", path, error.message());
        return false;
    }
    syncFolderOf(path);
    // The new file may come earlier in the search order than one already remembered.
    purgeCachedEntries();
    return true;
}

bool FileUtils::writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    return writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // The outcome is judged by the folder being there, so one that already existed counts as
    // success.
    return isFolder(path);
}

bool FileUtils::removeDirectory(const std::string& path) {
    // `remove_all` would delete a plain file too. A path that does not exist counts as removed.
    if (isFile(path)) return false;
    std::error_code error;
    fs::remove_all(path, error);
    purgeCachedEntries();
    return !error;
}

bool FileUtils::removeFile(const std::string& path) {
    // `unlink` does not remove folders, so for one of those this returns false.
    const bool removed = ::unlink(path.c_str()) == 0;
    purgeCachedEntries();
    return removed;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    // Both names may be remembered: the old one is gone, and the new one may now come first in the
    // search.
    purgeCachedEntries();
    return !error;
}
