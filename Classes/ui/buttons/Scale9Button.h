#pragma once

#include "ui/buttons/StretchButton.h"

/// A nine-slice button whose children sink while it is pressed.
class Scale9Button : public __StretchButton<SpriteButton> {
public:
    static Scale9Button* create(const std::string& normal, const std::string& press = "",
                                const std::string& disabled = "");
    Scale9Button();

    /// Off, the button takes the size of each frame like a plain one.
    void setScale9Enabled(bool scale9) { setStretchEnabled(scale9); }
    /// Runs whenever a press ends, with or without a click.
    void setNormalCallBack(Callback callback) { normalCallback = std::move(callback); }

    void switchToNormal() override;

private:
    Callback normalCallback;
};
