#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Singleton.h"

class Font;

/// The loaded fonts, by full path. They stay for the whole run.
class FontCache : public Singleton<FontCache> {
public:
    /// Logs an error and gives null when the file is missing or is no font.
    std::shared_ptr<const Font> getFont(const std::string& file);
    /// A font installed on this device; null when none is found.
    const Font* getSystemFont();

private:
    std::unordered_map<std::string, std::shared_ptr<const Font>> fonts;
    std::shared_ptr<const Font> systemFont;
};
