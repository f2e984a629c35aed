#pragma once

#include <functional>
#include <string>

#include "ui/text/VeltoEditBox.h"

/// A VeltoEditBox on a nine-slice background, with typed values. It can also act as a check box that shows "1" or "0".
class VeltoEditBoxSuit : public Widget {
public:
    using CheckCallback = std::function<void(bool checked)>;

    static VeltoEditBoxSuit* create();
    static VeltoEditBoxSuit* create(Size size, const std::string& backgroundFrame);

    bool init() override;
    void setContentSize(Size size) override;

    /// The gap between the suit's edge and the edit box, on each side.
    void setSideMargin(Size margin);
    Size getSideMargin() const { return sideMargin; }
    /// From a sprite frame, or from an image file; an empty name clears the background.
    void setBackgroundImageFrame(const std::string& name);
    void setBackgroundImageTexture(const std::string& file);

    VeltoEditBox* getEditBox() const { return editBox; }
    bool isInInput() const { return editBox->isIMEActive(); }

    const std::string& getString() const { return editBox->getString(); }
    void setString(const std::string& text) { editBox->setString(text); }
    void clearString() { setString(""); }
    int getIntValue() const;
    void setIntValue(int value) { setString(std::to_string(value)); }
    void setFloatValue(float value, int decimals);
    bool getBooleanValue() const { return !getString().empty() && getString() != "0"; }
    void setBooleanValue(bool value) { setString(value ? "1" : "0"); }

    /// From then on a tap toggles the value in place of opening input. There is no way back: with `enable` false only
    /// the callback is replaced.
    void convertToCheckBox(bool enable, CheckCallback callback);

    void setFontSize(int size) { editBox->setFontAndCursorSize(size); }
    void setFontName(const std::string& file) { editBox->setFontName(file); }
    void setTextColor(Color4B color) { editBox->setTextColor(color); }
    void setTextHorizontalAlignment(TextHAlignment alignment) { editBox->setTextHorizontalAlignment(alignment); }
    void setTextVerticalAlignment(TextVAlignment alignment) { editBox->setTextVerticalAlignment(alignment); }
    void setAutoWrapEnabled(bool on) { editBox->setAutoWrapEnabled(on); }
    void setCursorVisible(bool visible) { editBox->setCursorVisible(visible); }
    void setInputMode(VeltoEditBox::InputMode mode) { editBox->setInputMode(mode); }
    VeltoEditBox::InputMode getInputMode() const { return editBox->getInputMode(); }
    void setAllowEmptyInInputMode(bool allow) { editBox->setAllowEmptyInInputMode(allow); }
    void setArrowKeyEnabled(bool on) { editBox->setArrowKeyEnabled(on); }
    void setOnEventCallback(VeltoEditBox::OnEvent callback) { editBox->setOnEventCallback(std::move(callback)); }
    void setOnInputFinishedExtraCallback(VeltoEditBox::OnInputFinished callback) {
        editBox->setOnInputFinishedExtraCallback(std::move(callback));
    }
    void callInputFinishedExtraCallback() { editBox->callInputFinishedExtraCallback(); }

private:
    void _fitParts();
    void _toggle();

    VeltoEditBox* editBox = nullptr;
    Widget* checkWidget = nullptr;
    Size sideMargin{6, 6};
    CheckCallback checkCallback;
};
