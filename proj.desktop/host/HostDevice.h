#pragma once

#include "host/HostService.h"

/// Answers `SDKManager`: the computer's language and country, the program's version, the network.
class HostDevice : public HostService {
public:
    /// An empty `language` leaves it to the locale.
    HostDevice(const HostContext& context, const std::string& version, const std::string& language);
};
