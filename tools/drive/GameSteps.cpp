/*
 * Reads what the game shows from the live scene tree, and steers it to a wanted screen with taps
 * and keys. The queries keep nothing between calls, so each answer holds for the current frame
 * only. Both enterGame and enterHome hand a goal and a table of button positions to a Wayfinder,
 * which clears cards, windows and tutorial hints one at a time until the goal holds. The start
 * layer is shared state: chooseStartLayer has to run before the enterGame that should use it.
 */
#include "GameSteps.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <memory>

#include "Driver.h"
#include "State.h"
#include "core/GameUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/model/UserInfo.h"
#include "game/play/guide/GameNoviceGuide.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/loading/LoadingScene.h"
#include "host/DesktopHost.h"
#include "ui/buttons/SpriteButtonZooming.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/PopUpWindow.h"

namespace {

/// Seconds; a volley of a thousand balls takes minutes.
constexpr float kPatience = 900;
// How long one wait for the goal lasts before the Wayfinder makes its next move.
constexpr float kReactionTime = 0.5f;

// Copied into the answers when enterGame begins, so a change made later counts from the next call.
int startLayerButton = 0;

Scene* runningScene() {
    return Director::getInstance()->getRunningScene();
}

/// The visible nodes of this class at or below `root`.
template <typename T>
void collect(Node* root, std::vector<T*>& found) {
    // A hidden node cuts off its whole subtree, even children that are themselves marked visible.
    // A null root simply finds nothing, which lets tutorial() pass currentGame() unchecked.
    if (!root || !root->isVisible()) return;
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    for (Node* child : root->getChildren()) collect(child, found);
}

template <typename T>
std::vector<T*> allOf(Node* root) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

// A BaseWindow is judged by its state alone, so a hidden one does not fall through to the
// LayerColor test. That test wants a subclass: a plain LayerColor is mere dimming, and layers
// whose class name begins with ShieldLayer are left out too.
bool isWindow(Node* node) {
    if (auto* window = dynamic_cast<BaseWindow*>(node))
        return window->getWindowState() != BaseWindow::WindowState::Hidden;
    // The rest are the game's own kinds of dimmed screen.
    return dynamic_cast<LayerColor*>(node) && typeid(*node) != typeid(LayerColor) &&
           !classNameOf(node).starts_with("ShieldLayer");
}

bool isCardUp() {
    return !DesktopHost::getTopCardName().empty();
}

// The scale test leaves out a button that is enabled but still shrunk: at 0.5 it is refused, at
// 0.6 accepted.
bool takesTouches(const SpriteButton* button) {
    return button->isEnabled() && button->isTouchEnabled() && button->getScale() > 0.5f;
}

/// The home screen's start button, once it takes touches.
Node* startButton() {
    if (screenName() != "home" || isAskingPlayer() || !GameUtils::getInstance()->isGlobalTouchEnabled()) return nullptr;
    for (SpriteButtonZooming* button : allOf<SpriteButtonZooming>(runningScene())) {
        // The exact type is compared because dynamic_cast also lets subclasses of
        // SpriteButtonZooming through, and those are other buttons.
        if (typeid(*button) == typeid(SpriteButtonZooming) && takesTouches(button)) return button;
    }
    return nullptr;
}

GameNoviceGuide* tutorial() {
    const auto guides = allOf<GameNoviceGuide>(currentGame());
    return guides.empty() ? nullptr : guides.front();
}

/// Finds its way through the windows and hints between here and a goal.
class Wayfinder {
public:
    /// The buttons to press in windows where Back leads the wrong way, by their key positions.
    using Answers = std::map<std::string, KeyTargetsPackageDelegate::LogicPosition>;

    Wayfinder(Driver& driver, Answers answers) : driver(driver), answers(std::move(answers)) {}

    /// `whenClear` is called while there is nothing in the way.
    void goUntil(const std::function<bool()>& arrived, const std::function<void()>& whenClear) {
        // Counted in the director's frames rather than by the clock, so a slow machine gets as
        // many frames as a fast one.
        const uint64_t deadline = Director::getInstance()->getTotalFrames() + std::lround(kPatience / Driver::kFrame);
        // Each pass makes at most one move and then waits again, so the next decision is taken on
        // the screen as that move left it.
        while (!driver.runUntil(arrived, kReactionTime)) {
            if (Director::getInstance()->getTotalFrames() > deadline)
                throw ScriptError("stuck in " + StateKey::stateAsJson());
            // The order matters: a host card is dealt with before any window, and windows before
            // the tutorial. Of several windows the last in the list is the topmost, the one to
            // answer first.
            if (isCardUp()) {
                driver.pressKey(KeyCode::Escape);
            } else if (const auto windows = openWindows(); !windows.empty()) {
                _answer(windows.back());
            } else if (const GameNoviceGuide* guide = tutorial()) {
                const Rect area = guide->getTouchArea();
                driver.tap(area.origin + area.size.centre());
            } else {
                whenClear();
            }
        }
    }

private:
    /// A result window takes this many to finish counting.
    static constexpr int kTriesWithBack = 16;

    // Looks for the button listed for this class of window, or for one named bt_close when the
    // class is not listed. Failing that, an unlisted window gets Escape, and now and then a tap or
    // a swipe.
    void _answer(Node* window) {
        const std::string name = classNameOf(window);
        const std::vector<SpriteButton*> buttons = allOf<SpriteButton>(window);
        const auto answer = answers.find(name);
        for (SpriteButton* button : buttons) {
            const bool wanted = answer != answers.end()
                                    ? button->getKeyTargetsPackage() && button->getLogicPosition() == answer->second
                                    : button->getName() == "bt_close";
            if (wanted && takesTouches(button)) return tapOn(driver, button);
        }
        // A listed window is not sent Escape, which would lead away from the goal. If its button
        // does not take touches yet, the next pass tries again.
        if (answer != answers.end()) return;
        // Passes 1 to 16 leave a remainder and press Escape; pass 17 gives 0 and goes on below,
        // then the cycle repeats. The count is by class name, so two windows of one class share
        // it.
        if (++tries[name] % (kTriesWithBack + 1) != 0) return driver.pressKey(KeyCode::Escape);

        // There is no way back, as in the fight with the demon.
        const auto button = std::ranges::find_if(buttons, takesTouches);
        if (button != buttons.end()) return tapOn(driver, *button);
        const Size screen = Director::getInstance()->getVisibleSize();
        // With no button to press, fifty quick swipes across the screen are the last resort.
        for (int slash = 0; slash < 50; ++slash) driver.drag(screen.at({0.1f, 0.4f}), screen.at({0.9f, 0.7f}), 0.1f);
    }

    Driver& driver;
    Answers answers;
    // Lives as long as the Wayfinder, so each enterGame or enterHome counts from zero.
    std::map<std::string, int> tries;
};

}  // namespace

std::string classNameOf(const Node* node) {
    // __cxa_demangle allocates the text with malloc, so it has to be released with free and not
    // delete. As Node is polymorphic, typeid gives the class of the object itself, not Node.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

std::string screenName() {
    if (!runningScene() || runningScene()->getChildrenCount() == 0) return "other";
    bool loading = false, home = false, game = false;
    for (Node* layer : runningScene()->getChildren()) {
        loading |= dynamic_cast<LoadingScene*>(layer) != nullptr;
        game |= dynamic_cast<KKPumletScene*>(layer) != nullptr;
        home |= classNameOf(layer) == "HomeScene";
    }
    // Loading wins over the rest. When home and game are equal, the scene holds neither or both,
    // as in a change of screens, and the answer is "other".
    return loading ? "loading" : home == game ? "other" : home ? "home" : "game";
}

KKPumletScene* currentGame() {
    KKPumletScene* game = UserInfo::getInstance()->getGameScene();
    // UserInfo may name a game that is not on the screen; it counts only as a direct child of the
    // running scene.
    return game && game->getParent() == runningScene() ? game : nullptr;
}

std::vector<Node*> openWindows() {
    std::vector<Node*> windows = allOf<Node>(runningScene());
    std::erase_if(windows, std::not_fn(isWindow));
    // The sort is stable, so windows of which neither is in front of the other keep their order in
    // the tree.
    std::ranges::stable_sort(windows, [](Node* lower, Node* upper) { return upper->isInFrontOf(*lower); });
    return windows;
}

bool isAiming() {
    const KKPumletScene* game = currentGame();
    return game && game->canAim() && !game->isOfferComing() && GameUtils::getInstance()->isGlobalTouchEnabled() &&
           !isAskingPlayer();
}

bool isAskingPlayer() {
    return !openWindows().empty() || tutorial() || isCardUp();
}

std::vector<Node*> liveButtons() {
    const std::vector<Node*> windows = openWindows();
    // While a window is open, the buttons beneath it are left out.
    std::vector<SpriteButton*> buttons = allOf<SpriteButton>(windows.empty() ? runningScene() : windows.back());
    std::erase_if(buttons, std::not_fn(takesTouches));
    return {buttons.begin(), buttons.end()};
}

KKPumletScene* enterGame(Driver& driver) {
    Wayfinder way(driver, {{"ChooseLevel", {0, startLayerButton}}, {"StartGameForChooseUI", {1, 0}}});
    way.goUntil(isAiming, [&] {
        // With no start button ready the pass does nothing, and the loop waits for another
        // reaction time.
        if (Node* start = startButton()) tapOn(driver, start);
    });
    return currentGame();
}

void chooseStartLayer(int button) {
    startLayerButton = button;
}

HomeScene* enterHome(Driver& driver) {
    Wayfinder way(
        driver,
        {{"ChooseLevel", {0, 0}}, {"GamePauseUI", {0, 0}}, {"GoHomeWindowUI", {0, 0}}, {"GameNewResultUI", {0, 0}}});
    way.goUntil(startButton, [&] {
        // Escape is pressed only when the player could aim, so a volley in flight is left to
        // finish first.
        if (isAiming()) driver.pressKey(KeyCode::Escape);
    });
    return UserInfo::getInstance()->getHomeScene();
}

void tapOn(Driver& driver, Node* node) {
    // The centre is in the node's own coordinates and has to become a world position before it can
    // be tapped.
    driver.tap(node->convertToWorldSpace(node->getContentSize().centre()));
}

void shoot(Driver& driver, float degrees) {
    if (!isAiming()) throw ScriptError("the player cannot aim in " + StateKey::stateAsJson());
    // Close to the hand, where no button is.
    constexpr float kReach = 80;
    const KKPumletScene* game = currentGame();
    // The tap lands 80 units from the hand in the wanted direction: 0 degrees is 80 to its right,
    // 90 degrees is 80 above it.
    driver.tap(game->getLayerOffset() + game->getHandPos() + Vec2::forAngle(toRadians(degrees)) * kReach);
    // A shot ends the aiming, so a player who can still aim has fired nothing.
    if (isAiming()) throw ScriptError(fmt::format("a shot at {} degrees fired nothing", degrees));
}
