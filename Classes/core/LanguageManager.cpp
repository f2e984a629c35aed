/*
 * Chooses a language that has a text folder and finds texts and resources for it. The device's
 * setting passes through setLanguageSmartly() to setLanguage(), which keeps the language and its
 * text folder in step. The search path is separate state: after a change of language it still
 * names the old folder until it is inserted again or cleared.
 */
#include "core/LanguageManager.h"

#include <algorithm>

#include "engine/storage/FileUtils.h"
#include "services/SDKManager.h"

namespace {

std::string textDirOf(const std::string& language) {
    return language.empty() ? "text/" : "text/" + language + "/";
}

}  // namespace

void LanguageManager::_init() {
    refreshNowUseLanuageBySystemLanuage();
}

void LanguageManager::refreshSystemLanuage() {
    systemLanguage = SDKManager::getInstance()->getSystemLanguage();
}

void LanguageManager::refreshNowUseLanuageBySystemLanuage() {
    refreshSystemLanuage();
    setLanguageSmartly(systemLanguage);
}

void LanguageManager::setLanguageSmartly(const std::string& code) {
    // Without an underscore find() gives npos, so both candidates are the whole code and the
    // second test merely repeats the first.
    for (const std::string& candidate : {code, code.substr(0, code.find('_'))}) {
        if (FileUtils::getInstance()->isDirectoryExist("text/" + candidate)) return setLanguage(candidate);
    }
    setLanguage("");
}

void LanguageManager::setLanguage(const std::string& code) {
    language = code;
    textDir = textDirOf(language);
}

std::string LanguageManager::getStringByTextID(const std::string& id) const {
    return FileUtils::getInstance()->getStringFromFile(textDir + id + ".vtx");
}

std::string LanguageManager::getLanguageResource(const std::string& path, const std::string& probe) const {
    const auto exists = [&](const std::string& version) {
        return FileUtils::getInstance()->isFileExist(version + probe);
    };
    std::string localised = "lang_" + language + "/" + path;
    // For "ui/logo" with probe ".png" in "en", this tests "lang_en/ui/logo.png" but returns the
    // path without ".png".
    if (!language.empty() && exists(localised)) return localised;
    const std::string neutral = "lang/" + path;
    return exists(neutral) ? neutral : path;
}

std::vector<std::string> LanguageManager::getLanguageResources(const std::vector<std::string>& paths,
                                                               const std::string& probe) const {
    std::vector<std::string> versions;
    for (const std::string& path : paths) versions.push_back(getLanguageResource(path, probe));
    return versions;
}

void LanguageManager::checkToInsertNowLanguagePathToSearchPathTop(std::string dir, const std::string& probe) {
    FileUtils* files = FileUtils::getInstance();
    // A slash left here would double the one added below, and the comparison with the stored path
    // would fail.
    if (dir.ends_with('/') || dir.ends_with('\\')) dir.pop_back();
    const std::string folder = dir + "/" + language;

    // The stored path is a full one while dir may be relative, hence the comparison by ending. The
    // list is checked too, since the path may have been removed from it elsewhere.
    const bool samePath = languageSearchPath == folder || languageSearchPath.ends_with("/" + folder);
    if (samePath && std::ranges::count(files->getSearchPaths(), languageSearchPath) > 0) return;

    // Comes before the probe, so the old language's folder goes even when the new one has none.
    clearNowLanguagePathSearchPath();
    const std::string probePath = folder + "/" + probe;
    if (language.empty() || !files->isFileExist(probePath)) return;
    const std::string found = files->fullPathForFilename(probePath);
    // Cuts off the probe and its slash: "/res/ui/en/logo.png" with probe "logo.png" leaves
    // "/res/ui/en".
    languageSearchPath = found.substr(0, found.size() - probe.size() - 1);
    files->addSearchPath(languageSearchPath, true);
}

void LanguageManager::clearNowLanguagePathSearchPath() {
    if (languageSearchPath.empty()) return;
    std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    std::erase(paths, languageSearchPath);
    FileUtils::getInstance()->setSearchPaths(std::move(paths));
    languageSearchPath.clear();
}
