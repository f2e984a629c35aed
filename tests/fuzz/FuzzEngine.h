#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What every fuzz target stands on: the engine as the game starts it, without graphics or sound, on the baked
/// assets and a data folder of its own. The log is silent, since most inputs are damaged on purpose.
namespace fuzz_engine {

/// Starts once, before the first input; later calls do nothing. The baked assets are those of PUMLETOPIA_RES_ROOT,
/// the folder that holds `res/`, or else of the folder above the program's.
void start();

/// A folder of assets that is searched before the baked ones; it ends in '/'.
const std::string& scratchAssets();

/// Replaces a file, making its folders, and forgets where files were found.
void putFile(const std::string& path, std::string_view bytes);

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz_engine
