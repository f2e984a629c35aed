#pragma once

#include <functional>
#include <string>

#include "engine/events/Event.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/Widget.h"

class Label;

/// A line of text that the player can type at the end of. A tap on it opens input; a tap elsewhere, input opening in
/// another field, disabling it or leaving the scene closes it.
class TextField : public Widget {
public:
    enum class EventType { Attach = 0, Detach = 1, InsertText = 2, DeleteBackward = 3 };
    /// Runs at once, after the change.
    using EventCallback = std::function<void(TextField*, EventType)>;

    static TextField* create();

    TextField();
    ~TextField() override;
    bool init() override;

    /// Cuts the text to the maximum length, and sends no event.
    void setString(const std::string& value);
    const std::string& getString() const { return text; }

    /// Shown while the text is empty.
    void setPlaceHolder(const std::string& value);
    const std::string& getPlaceHolder() const { return placeHolder; }
    void setPlaceHolderColor(Color4B color);
    Color4B getPlaceHolderColor() const { return placeHolderColor; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return textColor; }

    /// A TrueType file; "" is the system font.
    void setFontName(const std::string& file);
    void setFontSize(int size);
    int getFontSize() const;
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return horizontalAlignment; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return verticalAlignment; }
    /// Breaks a text that is wider than the field into lines. Off at first.
    void setWrapEnabled(bool on);
    /// The width of what is shown, text or placeholder.
    float getTextWidth() const;
    Label* getTextRenderer() const { return label.get(); }

    /// In characters, not bytes.
    void setMaxLength(int length) { maxLength = length; }
    int getMaxLength() const { return maxLength; }
    void setMaxLengthEnabled(bool on) { maxLengthEnabled = on; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled; }
    /// Shows a star for each character.
    void setPasswordEnabled(bool on);

    /// While on, as it is at first, the content size follows the text. Off, the text is aligned in the content size.
    void setSizeFollowsText(bool on);

    /// Opens and closes input. Each does nothing, and sends no event, when input already is so.
    void attachWithIME();
    void detachWithIME();
    bool isAttachedWithIME() const;

    /// What typing does. Control characters are dropped; nothing is sent when the text does not change.
    void insertText(const std::string& typed);
    void deleteBackward();

    /// Replaces the earlier callback.
    void addEventListener(EventCallback callback) { eventCallback = std::move(callback); }

    void setContentSize(Size size) override;
    void setEnabled(bool on) override;
    void onExit() override;

protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchEvent(TouchEventType type) override;
    /// The part of typed text that may go in.
    virtual std::string filterTyped(std::string typed) const { return typed; }
    /// A key went down while input is open.
    virtual void onKeyPressed(KeyCode key);

    /// The gap that the text keeps from the left and right edges.
    void setTextInset(float inset);

private:
    void _listenToKeyboard();
    void _refreshLabel();
    void _placeLabel();
    void _send(EventType type);

    RefPtr<Label> label;
    EventCallback eventCallback;
    std::string text;
    std::string placeHolder;
    Color4B textColor{255, 255, 255, 255};
    Color4B placeHolderColor{127, 127, 127, 255};
    TextHAlignment horizontalAlignment = TextHAlignment::Left;
    TextVAlignment verticalAlignment = TextVAlignment::Top;
    float textInset = 0;
    int maxLength = 0;
    bool maxLengthEnabled = false;
    bool passwordEnabled = false;
    bool wrapEnabled = false;
    bool sizeFollowsText = true;
};
