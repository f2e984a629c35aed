#pragma once

#include <optional>
#include <string>

/// The files in the user data folder that hold the ads server's last order. docs/formats.md describes them.
namespace adsServerCopies {

constexpr const char* kSetting = "ads_setting.server";  // written last: the others count only beside it
constexpr const char* kGroup = "ads_group.server";
constexpr const char* kUnits = "ads_units.server";
constexpr const char* kScene = "ads_scene.server";
constexpr const char* kArgs = "ads_args.server";

struct Version {
    int need = 0;
    int version = 0;
    int control = 0;
};

std::string pathOf(const char* file);

/// Nothing when the file does not hold even its first number. Later numbers that are cut off read as 0.
std::optional<Version> readVersion();
bool writeVersion(const Version& version);

}  // namespace adsServerCopies
