/*
 * Cuts each line at its first colon, so "a:b:c" gives key "a" and value "b:c"; lines without a
 * colon are skipped.
 */
#include "services/ads/AdsSetting.h"

#include "core/DataCoder.h"

void AdsSetting::refreshAdsSettingWithExtraArgsStr(const std::string& text) {
    extraArgs.clear();
    for (const std::string& line : DataCoder::cutStringToLines(text)) {
        if (const size_t colon = line.find(':'); colon != std::string::npos) {
            extraArgs.try_emplace(line.substr(0, colon), line.substr(colon + 1));
        }
    }
}
