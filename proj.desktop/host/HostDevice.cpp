/*
 * Answers the game's questions about the device: network, version, language and country. The
 * network follows the script, while the version and the language come from the host's options. A
 * language that is absent or malformed is replaced by the one in the environment's locale. The
 * country is cut from that same language, so the two agree.
 */
#include "host/HostDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/java/JavaMethodTable.h"
#include "host/HostCards.h"
#include "host/HostScript.h"
#include "host/cards/MessageCard.h"
#include "services/SDKManager.h"

namespace {

constexpr int kVersionCode = 1;

/// "en_US" for the locale "en_US.UTF-8", and nothing for the C locale.
std::string localeLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides, even if its value is unusable:
        // with LC_ALL as "C" and LANG as "de_DE" the answer is empty.
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string locale = value;
            // Drops the encoding and the variant: "sr_RS@latin" becomes "sr_RS". With neither sign
            // the whole value stays.
            const std::string language = locale.substr(0, locale.find_first_of(".@"));
            return language == "C" || language == "POSIX" || !HostDevice::isLanguageCode(language) ? "" : language;
        }
    }
    return "";
}

std::string countryOf(const std::string& language) {
    const size_t separator = language.find('_');
    // "pt_BR" gives "BR"; "ar" has no underscore and gives an empty country.
    return separator == std::string::npos ? "" : language.substr(separator + 1);
}

}  // namespace

bool HostDevice::isLanguageCode(const std::string& code) {
    constexpr size_t kLongest = 16;
    const auto fits = [](char letter) {
        // The cast matters, because `isalnum` is undefined for the negative values that a plain
        // char may have.
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-';
    };
    return !code.empty() && code.size() <= kLongest && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::ranges::all_of(code, fits);
}

HostDevice::HostDevice(const HostContext& context, const std::string& version, const std::string& language)
    : HostService(context) {
    const std::string device = SDKManager::kJavaClass;
    java.define(device, "getNetworkState", [this] { return script.network.load(); });
    java.define(device, "isAutoSyncTime", [] { return true; });
    java.define(device, "getVersionCode", [] { return kVersionCode; });
    java.define(device, "getVersionName", [version] { return version; });
    // Captures a copy, since the table calls this long after the constructor's argument may be
    // gone.
    const auto systemLanguage = [language] { return isLanguageCode(language) ? language : localeLanguage(); };
    java.define(device, "getSystemLanguage", systemLanguage);
    java.define(device, "getCountry", [systemLanguage] { return countryOf(systemLanguage()); });
    // There is no store page to rate the game on, so the player is simply thanked.
    java.define(device, "goAppStore", [this] { cards.show<MessageCard>("host_thanks_title", "host_thanks_text"); });
}
