#pragma once

#include <functional>
#include <string>

#include "game/common/Labels.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/keys/KeyTargetsPackage.h"

using KeyPosition = KeyTargetsPackageDelegate::LogicPosition;

SpriteButton* addButton(Node* parent, const std::string& frame, Vec2 position, std::function<void()> onClick);
/// The same, reached by the keys of `keys` at this cell.
SpriteButton* addButton(Node* parent, const std::string& frame, Vec2 position, std::function<void()> onClick,
                        KeyTargetsPackage& keys, KeyPosition keyPosition);
/// The usual white, shadowed caption, which shrinks to stay on the button.
VeltoLabel* addCaption(Node* button, const std::string& textId, float size = 32);

/// A dark red caption, for an amber button.
VeltoLabel* addDarkCaption(Node* button, const std::string& textId);

/// The video flag with a caption beside it.
VeltoLabel* addVideoCaption(Node* button, const std::string& textId, float size = 32);

/// Pauses the package and disables its buttons: what a window or screen does before it opens another.
void switchOff(KeyTargetsPackage& keys);
void switchOn(KeyTargetsPackage& keys);
