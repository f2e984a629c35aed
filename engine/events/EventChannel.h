#pragma once

#include <string>

/// The keys under which the dispatcher files its listeners. Each channel holds listeners of one class.
namespace EventChannel {

inline constexpr char kTouch[] = "touch", kKey[] = "key", kWheel[] = "wheel", kText[] = "text";

inline std::string custom(const std::string& name) {
    return ':' + name;
}

}  // namespace EventChannel
