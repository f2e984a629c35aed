#pragma once

#include <string>
#include <vector>

#include "engine/base/Singleton.h"

/// Picks the language from the device's setting and the shipped text folders, and supplies its texts and resources.
/// Main thread only.
class LanguageManager : public Singleton<LanguageManager> {
public:
    /// A code such as "en", or "" when no shipped language matches.
    const std::string& getNowUseLanuage() const { return language; }
    const std::string& getSystemLanuage() const { return systemLanguage; }
    const std::string& getNowUseTextDir() const { return textDir; }

    void refreshSystemLanuage();
    void refreshNowUseLanuageBySystemLanuage();
    /// For "zh_CN", selects "zh_CN" if it is shipped, else "zh", else no language.
    void setLanguageSmartly(const std::string& code);
    void setLanguage(const std::string& code);

    /// "" when there is no such text.
    std::string getStringByTextID(const std::string& id) const;

    /// The language's version of `path`, else the one under "lang/", else `path`. A version exists when the file named
    /// by it and `probe` (an extension, say) does.
    std::string getLanguageResource(const std::string& path, const std::string& probe = "") const;
    std::vector<std::string> getLanguageResources(const std::vector<std::string>& paths,
                                                  const std::string& probe = "") const;

    /// If the language's subfolder of `dir` holds `probe`, has that folder searched first, in place of the last one.
    void checkToInsertNowLanguagePathToSearchPathTop(std::string dir, const std::string& probe);
    void clearNowLanguagePathSearchPath();

private:
    friend Singleton;

    void _init();

    std::string language;
    std::string systemLanguage;
    std::string textDir = "text/";
    std::string languageSearchPath;
};
