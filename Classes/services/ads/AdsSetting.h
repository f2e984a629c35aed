#pragma once

#include <map>
#include <string>

/// Where the ads order comes from, and which version of it is in use.
struct AdsSetting {
    std::string appID;
    std::string mainServer;
    std::string secondServer;
    int versionNeed = 0;
    int version = 0;
    int controlVersion = 0;
    bool usesServerCopies = false;                 // the server's tables replace the shipped ones
    std::map<std::string, std::string> extraArgs;  // free settings for the Java side

    /// Replaces `extraArgs` by the "key:value" lines of `text`. The first line with a key wins.
    void refreshAdsSettingWithExtraArgsStr(const std::string& text);
};
