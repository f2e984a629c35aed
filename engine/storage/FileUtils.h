#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Finds, reads and writes the game's files. Safe to call from any thread.
///
/// A relative name is looked for under each search path in turn, and last under the resource root itself.
/// An absolute path is used as it stands.
class FileUtils {
public:
    static FileUtils* getInstance();

    /// The folder that holds `res/`. Until set, it is the folder above the running program's.
    void setResourceRoot(const std::string& folder);
    /// Absolute, and ends in '/'.
    std::string getResourceRoot() const;

    /// Makes `folder` the place of the player's data, creating it if need be. False when it cannot be written to.
    /// Drafts of `writeFile` that a killed game left anywhere in it are removed, so no other game may be using it.
    bool setWritablePath(const std::string& folder);
    /// Absolute, and ends in '/'. Until set, it is a temporary folder that goes when the program ends.
    std::string getWritablePath() const;

    /// Entries are absolute or relative to the resource root, and are handed back as they were given.
    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(std::vector<std::string> paths);
    /// A path that is already listed moves to its new place.
    void addSearchPath(const std::string& path, bool front = false);
    /// Forgets where names were found. Changing the search paths, or a file through this class, does so too.
    void purgeCachedEntries();

    /// The absolute path of a file, or "" when a relative name is found nowhere. A folder is not a file.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;

    /// All the bytes of a file, or nothing when it is missing or unreadable.
    std::optional<std::string> readFile(const std::string& name) const;
    /// As `readFile`, with a miss read as empty.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& name) const;

    /// Replaces a file whole or not at all, and has it on the disk before returning. The folder must exist.
    /// A failure is logged and gives false.
    bool writeFile(const std::string& path, std::string_view bytes);
    bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes);

    // Like `writeFile`, these take a path of the file system and ignore the search paths.

    /// Also makes missing parents. True when the folder is there afterwards.
    bool createDirectory(const std::string& path);
    /// Removes a folder with all that is in it. True when it is gone afterwards.
    bool removeDirectory(const std::string& path);
    /// True when a file was removed.
    bool removeFile(const std::string& path);
    /// Replaces `to` if it exists.
    bool renameFile(const std::string& from, const std::string& to);

private:
    FileUtils();

    /// Every place where `name` may lie, best first. The caller holds the lock.
    std::vector<std::string> _candidates(const std::string& name) const;

    mutable std::mutex mutex;
    std::string resourceRoot;
    mutable std::string writablePath;  // made on first use when none was set
    std::vector<std::string> searchPaths;
    mutable std::unordered_map<std::string, std::string> foundPaths;
};
