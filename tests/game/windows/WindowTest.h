#pragma once

#include "game/GameTest.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "ui/buttons/SpriteButton.h"

// The key columns of a window's two ways to pay.
constexpr int kGoldButton = 0;
constexpr int kVideoButton = 1;

/// A game whose windows are answered by touch.
class WindowTest : public GameTest {
protected:
    /// Long enough for any window to open or to close.
    void settle() { runSeconds(1); }

    /// Taps the button that the keys reach at this cell in the window of that class.
    template <typename Window>
    void tapButton(int column, int row = 0) {
        Window* window = find<Window>();
        ASSERT_NE(window, nullptr);
        tapOn(_buttonAt(window, {column, row}));
    }

    /// The same, and waits for what comes of it.
    template <typename Window>
    void press(int column, int row = 0) {
        tapButton<Window>(column, row);
        settle();
    }

    void back() {
        pressKey(KeyCode::Escape);
        settle();
    }

    void dismissGoldPrompt() {
        const auto* prompt = find<GoldPromptWindowUI>();
        ASSERT_NE(prompt, nullptr);
        tapOn(prompt->closeButton);
        settle();
    }

    void setGold(int gold) { user()->gainGolds(gold - user()->getGolds()); }
    int videosCounted() const { return user()->getTaskRecord()[TaskCounter::VideosWatched]; }

private:
    static Node* _buttonAt(Node* root, KeyTargetsPackageDelegate::LogicPosition cell) {
        auto* button = dynamic_cast<SpriteButton*>(root);
        if (button && button->isVisible() && button->getKeyTargetsPackage() && button->getLogicPosition() == cell) {
            return button;
        }
        for (Node* child : root->getChildren()) {
            if (Node* found = _buttonAt(child, cell)) return found;
        }
        return nullptr;
    }
};
