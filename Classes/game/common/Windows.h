#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

class BaseWindow;
class KeyTargetsPackage;
class Node;
class PopUpWindow;
class SpriteButton;
class VeltoLabel;

/// Shows `child` over `opener`, whose keys and buttons are off until the child has hidden. The child is then removed,
/// and `afterwards` runs.
void showChildWindow(Node* opener, KeyTargetsPackage& openerKeys, PopUpWindow* child, int z = 0,
                     std::function<void()> afterwards = nullptr);
void showChildWindow(Node* opener, KeyTargetsPackage& openerKeys, BaseWindow* child, int z = 0,
                     std::function<void()> afterwards = nullptr);

/// A record of the shared layouts, added to `parent`. Never null: a missing one is logged, and gives an empty node.
Node* addLayout(Node* parent, const std::string& record);

/// In a language that reads from the right, mirrors the places and anchors of a layout's children about `axis`, so
/// that a picture stands to the right of its words. Elsewhere it does nothing.
void mirrorForRightToLeft(Node* layout, float axis);

/// A banner that flies up through the middle of the screen, over `window` and whether or not that stays. It starts
/// `drop` below the middle.
void showFlag(Node* window, const std::string& frame, float drop = 100);
/// Grows a button from nothing, and then enables it.
void popInButton(SpriteButton* button);

/// The text of a window, in the middle of its panel; right-aligned in Arabic.
VeltoLabel* addMessage(PopUpWindow* window, const std::string& textId, float size, float wrapWidth = 436,
                       float y = 267);
/// Dresses a window as a question with two answers, and gives the button of the second, which hides the window.
SpriteButton* addYesAndNo(PopUpWindow* window, const std::string& yesTextId, const std::string& noTextId,
                          std::function<void()> onYes);
/// The green button that plays a rewarded video, grey while it is disabled. The caller adds its caption and flag.
SpriteButton* addVideoButton(PopUpWindow* window, Vec2 position, std::function<void()> onClick);
