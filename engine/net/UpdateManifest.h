#pragma once

#include <map>
#include <optional>
#include <string>

/// One version of the game's resources: its files, and where newer ones are found. docs/formats.md gives the form.
struct UpdateManifest {
    /// Nothing for a text that is no manifest, or that names a file outside the update's folder.
    static std::optional<UpdateManifest> parse(const std::string& json);

    /// Versions are numbers between dots, and 1.10 is newer than 1.9.
    bool isNewerThan(const UpdateManifest& other) const;

    std::string version;
    std::string packageUrl;  // a file's path is appended to it
    std::string remoteManifestUrl;
    std::map<std::string, std::string> sha256ByPath;
};
