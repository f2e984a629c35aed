#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <source_location>
#include <string>

class VeltoValueMap;

/// Reading the scrambled files of "res/editor".
namespace LayoutFile {

/// The most frames or repeats that a record may ask for; more can only be garbage, and would hold up a frame.
inline constexpr int kMaxCount = INT16_MAX;

/// Each gives the file's root, a view into `document`. A file that is missing, garbled, no object or nested absurdly
/// deep is logged as an error and gives an empty view.
VeltoValueMap readLayer(const std::string& name, rapidjson::Document& document);
VeltoValueMap readProject(const std::string& name, rapidjson::Document& document);

/// Logs that a layout lacks something the caller needs.
void reportError(const std::string& what, const char* function,
                 std::source_location where = std::source_location::current());

}  // namespace LayoutFile
