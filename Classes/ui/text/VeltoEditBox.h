#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/widgets/TextField.h"

class KeyListener;
class Scale9Sprite;
class VeltoEditBoxCursor;

/// A line of text input with a blinking cursor. Its input mode rejects characters as they are typed, and tidies the
/// text when the edit ends; that text is then the "last string", which Escape goes back to in the next edit.
class VeltoEditBox : public TextField {
public:
    /// The values are those of layout files. Any other one rejects every character.
    enum class InputMode : std::int8_t {
        Any = 0,
        Int = 1,
        UnsignedInt = 2,
        Float = 3,  ///< two decimals
        UnsignedFloat = 4,
        ColorRgb = 5,  ///< hexadecimal
        ColorRgba = 6,
        Name = 7,  ///< letters, digits, '-' and '_'
        Boolean = 8,
        Byte = 9,
    };
    using OnEvent = std::function<void(EventType)>;
    using OnInputFinished = std::function<void(const std::string& text)>;

    static VeltoEditBox* create();

    bool init() override;
    void setEnabled(bool on) override;

    /// Does nothing for the last string, even in the middle of an edit.
    virtual void setString(const std::string& value);
    const std::string& getLastString() const { return lastString; }
    /// Whether the last edit changed the text.
    bool isDirty() const { return dirty; }
    void setDirty(bool value) { dirty = value; }

    /// Opens or closes input.
    void setIMEActive(bool active);
    bool isIMEActive() const { return inputActive; }

    void setInputMode(InputMode mode) { inputMode = mode; }
    InputMode getInputMode() const { return inputMode; }
    /// Leaves an empty text empty, where the mode would make it "0".
    void setAllowEmptyInInputMode(bool allow) { allowEmpty = allow; }
    virtual bool isAvailableForInputMode(char character) const;
    virtual void formatWithInputMode();

    virtual void setFontAndCursorSize(int size);
    void setAutoWrapEnabled(bool on) { setWrapEnabled(on); }
    void setCursorVisible(bool visible);
    /// Made on first use.
    Scale9Sprite* getBackgroundImage();

    /// Whether Enter commits an edit and Escape cancels it.
    void setEnterKeyEnabled(bool on) { enterKeyEnabled = on; }
    /// The editing keys: the arrows, Page Up, Page Down and End adjust a number; Home and Ctrl+X clear the text;
    /// Ctrl+1 copies it and Ctrl+2 pastes.
    void setArrowKeyEnabled(bool on) { arrowKeyEnabled = on; }
    void setKeyEventListenerEnabled(bool on);
    bool isKeyEventListenerEnabled() const { return keyListener != nullptr; }

    /// Runs after every event of the field.
    void setOnEventCallback(OnEvent callback) { onEvent = std::move(callback); }
    /// Runs when an edit ends with a changed text.
    void setOnInputFinishedExtraCallback(OnInputFinished callback) { onInputFinished = std::move(callback); }
    void callInputFinishedExtraCallback();
    /// Replaces the box's own handler, and with it the cursor and the formatting: prefer `setOnEventCallback`.
    virtual void addEventListener(EventCallback callback) { TextField::addEventListener(std::move(callback)); }

protected:
    /// Shows a text without making it the last string.
    virtual void _setString(const std::string& value);
    std::string filterTyped(std::string typed) const override;

private:
    /// Shared by all boxes; not the system's.
    static inline std::string m_clipboard;

    void _onEvent(EventType type);
    void _beginEdit();
    void _endEdit();
    float _cursorX() const;
    void _onKeyEvent(KeyCode key);
    void _onKeyReleased(KeyCode key);
    void _onEditingKey(KeyCode key);
    void _onControlKey(KeyCode key);

    Scale9Sprite* background = nullptr;
    VeltoEditBoxCursor* cursor = nullptr;
    RefPtr<KeyListener> keyListener;
    OnEvent onEvent;
    OnInputFinished onInputFinished;

    std::string lastString;
    InputMode inputMode = InputMode::Any;
    bool allowEmpty = false;
    bool enterKeyEnabled = true;
    bool arrowKeyEnabled = false;
    bool inputActive = false;
    bool dirty = false;
    bool ctrlDown = false;
};
