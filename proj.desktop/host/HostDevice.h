#pragma once

#include "host/HostService.h"

/// Answers `SDKManager`: the computer's language and country, the program's version, the network.
class HostDevice : public HostService {
public:
    static constexpr char kLanguageHint[] = "--language takes a code such as ar or en_GB";
    /// Letters first, then letters, digits, '_' and '-': a code that can name nothing but a language folder.
    static bool isLanguageCode(const std::string& code);

    /// An empty `language` leaves it to the locale. A locale whose language is no such code counts as none.
    HostDevice(const HostContext& context, const std::string& version, const std::string& language);
};
