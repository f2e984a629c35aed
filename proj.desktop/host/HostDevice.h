#pragma once

#include "host/HostService.h"

/// Answers `SDKManager`: the computer's language and country, the program's version, the network.
class HostDevice : public HostService {
public:
    HostDevice(const HostContext& context, const std::string& version);
};
