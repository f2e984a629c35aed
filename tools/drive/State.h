#pragma once

#include <string>

#include "engine/base/Value.h"

/// Defining one of these, in any file of the driver, adds something that scripts can ask about.
struct StateKey {
    enum class Listing { InState, OnRequest };
    using Reader = Value (*)();

    /// `until` and `expect` know every key; `state` prints those that are `InState`, and `state all` every key.
    StateKey(const char* name, Reader read, Listing listing = Listing::OnRequest);

    /// The key's present value as a script writes it, a list with commas. An unknown key fails the script.
    static std::string read(const std::string& name);
    static std::string stateAsJson(bool everyKey = false);
};
