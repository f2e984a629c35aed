#pragma once

#include "ui/text/NumberAtlas.h"

/// A number whose digits pop whenever it is set.
class ScaleAtlas : public NumberAtlas {
public:
    static ScaleAtlas* create(const std::string& text, const std::string& format) {
        return createRef<ScaleAtlas>(text, format);
    }
    void setString(const std::string& newText) override;
};
