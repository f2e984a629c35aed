#pragma once

#include <string>
#include <vector>

class Driver;
class HomeScene;
class KKPumletScene;
class Node;

// What the driver knows of the game's screens, and the ways between them. A step that gets stuck fails the script.

/// "loading", "home", "game", or "other" during a change between them.
std::string screenName();
/// The game on the screen, or null.
KKPumletScene* currentGame();
/// The windows on show, lowest first.
std::vector<Node*> openWindows();
std::string classNameOf(const Node* node);
/// Whether the player can aim now: no window, no tutorial, nothing moving.
bool isAiming();
/// Whether a window, the tutorial or a card of the host waits for the player.
bool isAskingPlayer();
/// The buttons that take touches, of the top window when there is one.
std::vector<Node*> liveButtons();

/// From anywhere, by touch and keys: gets to a game that waits for an aim, declining every offer on the way.
/// A new game starts from the start layer of `chooseStartLayer`.
KKPumletScene* enterGame(Driver& driver);
/// The button that `enterGame` takes in the start-layer window, from the bottom: 0 layer 1, 1 half the best layer and
/// 2 nine tenths of it.
void chooseStartLayer(int button);
/// From anywhere: gets to a home screen that takes touches and has no window open.
HomeScene* enterHome(Driver& driver);
/// Taps the middle of a node.
void tapOn(Driver& driver, Node* node);
/// Aims and releases; `degrees` are counter-clockwise from the right.
void shoot(Driver& driver, float degrees);
