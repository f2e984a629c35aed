#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The log; any thread. Warnings and errors go to standard error, debug lines only when PUMLETOPIA_LOG is set.
/// An error means that something shipped is missing or broken, and fails a driver run; trouble from outside
/// (a damaged user file, a full disk, a bad server) is a warning.
namespace Log {

enum class Level { Debug, Warning, Error };
using Sink = std::function<void(Level, const std::string& line)>;

void write(Level level, const std::string& line);
/// Sends every line to `sink` in place of standard error; an empty one undoes that.
void setSink(Sink sink);

template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <typename... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
