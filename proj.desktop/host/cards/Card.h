#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Node.h"

class Label;
class Sprite;

/// A window of the host's, in the game's style: a titled panel on a dimmed screen, with a close button. Its parts are
/// placed from the middle of the panel. `HostCards` hands it the input.
class Card : public Node {
public:
    /// Told once, when the card closes, whether the player saw it through or backed out.
    using OnClosed = std::function<void(bool accepted)>;

    void press(Vec2 location);
    void lift(Vec2 location);
    void cancelPress();
    void useKey(KeyCode key);

protected:
    static constexpr float kWidth = 600;
    static constexpr float kInnerWidth = 520;

    enum class Ink { Body, Heading, Faint, OnButton };

    Card(const std::string& name, const std::string& titleID, float height, OnClosed onClosed = {});

    static std::string _text(const std::string& id);
    /// An empty node on the panel, for parts that come and go together.
    Node* _addGroup();
    Sprite* _addPicture(const std::string& frame, Vec2 position, Node* parent = nullptr);
    /// A sunken strip across the panel, for one row of a list.
    void _addRow(float y, float height, Node* parent = nullptr);
    /// One line, shrunk if it is wider than `maxWidth`.
    Label* _addLine(const std::string& text, float size, Ink ink, Vec2 position, float maxWidth = kInnerWidth,
                    Node* parent = nullptr);
    /// Centred, and wrapped to the panel.
    void _addParagraph(const std::string& text, float size, Ink ink, float y);
    /// A picture in front of slowly turning rays.
    Sprite* _addShowpiece(const std::string& frame, float y);
    void _addButton(const std::string& frame, const std::string& caption, Vec2 position, std::function<void()> action);

    void _close(bool accepted);
    /// A click that no button took.
    virtual void _onClickElsewhere() {}
    /// Any key but Escape, which always backs out. Both Enter keys come as `Enter`.
    virtual void _onKey(KeyCode) {}

private:
    struct Button {
        Node* node;
        std::function<void()> action;
    };

    Node* _buttonAt(Vec2 location) const;

    OnClosed onClosed;
    Node* panel = nullptr;
    std::vector<Button> buttons;
    Node* pressedButton = nullptr;
};
