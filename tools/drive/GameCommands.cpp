// The commands and keys that play a game and look at it.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "GameSteps.h"
#include "Script.h"
#include "State.h"
#include "core/DataCoder.h"
#include "core/LanguageManager.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/model/GlobalSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/blocks/ItemBlocks.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/scene/KKPumletScene.h"
#include "host/DesktopHost.h"

namespace {

using Listing = StateKey::Listing;

// This is time on the virtual clock: 900 s are 54,000 frames.
constexpr float kLongestTurn = 900;  // seconds

UserInfo* user() {
    return UserInfo::getInstance();
}

/// Shoots and runs until the turn has ended, or a window asks the player something.
void shootAndWait(Driver& driver, float degrees) {
    shoot(driver, degrees);
    // The first check comes before any frame, so the shot must have ended the aiming by then. A
    // game that has gone away also ends the wait.
    if (driver.runUntil([] { return isAiming() || isAskingPlayer() || !currentGame(); }, kLongestTurn)) return;
    // This cannot be null: the wait failed, so its last check still found a game.
    const KKPumletScene* game = currentGame();
    throw ScriptError(fmt::format("the turn has not ended after {} s, with {} of {} balls still in flight, in {}",
                                  kLongestTurn, game->getFlyingBallsCount(), game->getHandBallsCount(),
                                  StateKey::stateAsJson()));
}

/// How a player would rate a shot at a glance: follows the straight line from the hand, off the walls, to the first
/// number block, and counts what lies on the way. Low blocks are the danger, more balls and a way behind the blocks
/// are the gain.
float rateShot(const KKPumletScene* game, float degrees) {
    // The line is followed in steps of 6, so a reach of 2400 means at most 400 steps. The other
    // numbers are points of the rating.
    constexpr float kStep = 6, kReach = 2400, kBehind = 3, kExtraBall = 5, kOtherItem = 1, kDanger = 6;
    const GridMapLayer* grid = game->getGridLayer();
    const auto& blocks = grid->getBlocks();
    const auto& numbers = grid->getNumberBlocks();
    const auto lowest = std::ranges::min_element(numbers, {}, &BaseBlock::getRow);
    // Rows count upwards from the floor. The 0 for a field without number blocks has no effect, as
    // the row is only used once such a block is met.
    const int lowestRow = lowest == numbers.end() ? 0 : (*lowest)->getRow();
    // The margin on the left is counted twice, because the right wall stands equally far from the
    // grid.
    const float right = 2 * GlobalSetting::GS_GRID_LAYER_FROM_LEFT +
                        GlobalSetting::GS_GRID_COUNT_IN_MAP.width * GlobalSetting::GS_GRID_SIZE.width;
    const float top = Director::getInstance()->getVisibleSize().height - GlobalSetting::GS_COLL_LAYER_FROM_BOTTOM;

    Vec2 point = game->getHandPos();
    Vec2 step = Vec2::forAngle(toRadians(degrees)) * kStep;
    float rating = 0;
    // A block is several steps across, so the items already counted are remembered; otherwise each
    // step inside one would score again.
    std::vector<const BaseBlock*> passed;
    // The walk also ends when the line comes back down below the hand.
    for (float gone = 0; gone < kReach && point.y >= game->getHandPos().y; gone += kStep) {
        point += step;
        // Only the direction is turned. The next step undoes the overshoot and brings the point
        // back to where it was before the wall.
        if (point.x < 0 || point.x > right) step.x = -step.x;
        if (point.y > top) {
            step.y = -step.y;
            // A line that gets as far as the ceiling has found a way past the blocks, and each
            // such bounce scores.
            rating += kBehind;
        }
        const auto met = std::ranges::find_if(
            blocks, [point](const BaseBlock* block) { return block->getBlockBox().containsPoint(point); });
        // Goes on if the point is in the open or inside an item that has been counted.
        if (met == blocks.end() || std::ranges::find(passed, *met) != passed.end()) continue;
        if ((*met)->getBlockClass() == BaseBlock::BlockClass::Number) {
            // The lower a block lies, the more it matters, and the more so the nearer it is to the floor.
            const int above = (*met)->getRow() - lowestRow;
            // With the lowest block in row 1 the danger is 3, and hitting a block of that row
            // gives 4 + 6 * 3 = 22. From row 4 upwards the danger is 0 and the same hit gives 4. A
            // block three rows above the lowest gives 2 - 0.6 = 1.4 in either case. What the line
            // has collected on its way is added.
            const float danger = static_cast<float>(std::max(0, 4 - lowestRow));
            return rating + (above == 0 ? 4 + kDanger * danger : 2 - 0.2f * static_cast<float>(above));
        }
        passed.push_back(*met);
        // Items do not stop the line; they score once and it goes on behind them.
        rating += dynamic_cast<const ItemBlockAddBall*>(*met) ? kExtraBall : kOtherItem;
    }
    // No number block was met, so only bounces and items count, and the rating may be 0.
    return rating;
}

/// The best of a fan of shots, by `rateShot`, turned a little by chance so that no two games go alike.
float botAngle(Driver& driver, const KKPumletScene* game) {
    constexpr float kLowest = 12, kHighest = 168, kFan = 3;
    // A rating of 0 already beats the start value, so straight up remains only if no shot rates
    // above -1.
    float best = 90, bestRating = -1;
    for (float degrees = kLowest; degrees <= kHighest; degrees += kFan) {
        const float rating = rateShot(game, degrees);
        // Among equal ratings the first wins, which is the one with the smallest angle.
        if (rating > bestRating) std::tie(best, bestRating) = std::tuple(degrees, rating);
    }
    // The roll shifts the angle by up to one degree either way. The fan runs from 12 to 168, so
    // the result lies between 11 and 169.
    return std::clamp(best + 2 * driver.roll() - 1, 11.f, 169.f);
}

void play(Driver& driver, const Arguments& args) {
    // A turn may end with a window open or with the game gone, so the way back into a game is
    // taken before each shot, and once more after the last.
    for (int turns = args.integer(0); turns > 0; --turns) shootAndWait(driver, botAngle(driver, enterGame(driver)));
    enterGame(driver);
}

/// One of the choices, all equally likely.
template <typename T, size_t Count>
T pick(Driver& driver, const T (&choices)[Count]) {
    // A roll of 0.5 among four choices gives index 2. The minimum keeps the index inside the array
    // even for a roll of 1.
    return choices[std::min(Count - 1, static_cast<size_t>(driver.roll() * Count))];
}

/// The ad network and the store answer differently from now on, as they do on a phone.
void rescriptHost(Driver& driver) {
    constexpr const char* kAds[] = {"card", "watch", "skip", "fail"};
    constexpr const char* kPayments[] = {"card", "ok", "cancel", "fail", "late"};
    // A word that is listed more than once is likelier: the network is off in one of four cases.
    constexpr const char* kNetwork[] = {"on", "on", "on", "off"};
    HostScript& script = driver.getHost().getScript();
    script.set("video", pick(driver, kAds));
    script.set("page", pick(driver, kAds));
    script.set("pay", pick(driver, kPayments));
    script.set("network", pick(driver, kNetwork));
}

void monkey(Driver& driver, const Arguments& args) {
    constexpr KeyCode kKeys[] = {KeyCode::Escape,     KeyCode::Enter,   KeyCode::LeftArrow,
                                 KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};
    // About one input in twenty is preceded by such a change.
    constexpr float kHostChanges = 0.05f;  // of the inputs
    const auto anywhere = [&] {
        // First x is rolled, then y. The fixed order lets the same seed give the same points.
        const float x = driver.roll();
        return Director::getInstance()->getVisibleSize().at({x, driver.roll()});
    };
    for (int inputs = args.integer(0); inputs > 0; --inputs) {
        if (driver.roll() < kHostChanges) rescriptHost(driver);
        const float kind = driver.roll();
        // The point is rolled for every input, although buttons and keys do not use it.
        const Vec2 point = anywhere();
        // The limits add up: 35% of the inputs are taps anywhere, 35% taps on buttons, 15% drags
        // and 15% keys.
        if (kind < 0.35f) {
            driver.tap(point);
        } else if (kind < 0.7f) {
            // Taps at random would seldom find the buttons.
            const std::vector<Node*> buttons = liveButtons();
            // Without a button this input does nothing but take its pause.
            if (!buttons.empty())
                tapOn(driver, buttons[static_cast<size_t>(driver.roll() * static_cast<float>(buttons.size()))]);
        } else if (kind < 0.85f) {
            driver.drag(point, anywhere(), 0.2f);
        } else {
            driver.pressKey(pick(driver, kKeys));
        }
        // The cube makes short pauses common and long ones rare: a roll of 0.5 waits 0.25 s, one
        // of 0.9 about 1.5 s, and the mean is half a second.
        driver.runSeconds(2 * std::pow(driver.roll(), 3.f));
    }
}

// The marks live in two stores. The first two keep the number itself, the third only whether it is
// other than 0.
void markTutorials(int seen) {
    DataCoder::getInstance()->saveValue("StartPlot", seen);
    DataCoder::getInstance()->saveValue("StartGuide", seen);
    UserDefault::getInstance()->setBoolForKey("HAS_SHOWED_GUIDE", seen != 0);
}

void chooseRole(int id) {
    // Unlocking comes first, so that the profile does not use a role it does not own.
    user()->unlockRole(id);
    user()->setRoleID(id);
}

void chooseBall(int id) {
    user()->unlockBall(id);
    user()->setBallID(id);
}

void setProfileValue(Driver&, const Arguments& args) {
    // The word chooses a function, which is called at once with the number. Gold, gems and helmets
    // are set through their gain functions, so the difference is passed: going from 300 to 100 is
    // a gain of -200. The other entries take the number as it is.
    args.choice<void (*)(int)>(0, {{"gold", [](int n) { user()->gainGolds(n - user()->getGolds()); }},
                                   {"gems", [](int n) { user()->gainGemsCount(n - user()->getGemsCount()); }},
                                   {"helmets", [](int n) { user()->gainHelmetCount(n - user()->getHelmetCount()); }},
                                   {"hammers", [](int n) { user()->setHammerCount(n); }},
                                   {"eyes", [](int n) { user()->setEyesCount(n); }},
                                   {"thunders", [](int n) { user()->setThunderCount(n); }},
                                   {"waters", [](int n) { user()->setWaterCount(n); }},
                                   {"best_layer", [](int n) { user()->setMaxLevel(n); }},
                                   {"aim_line", [](int n) { user()->setAimLinesLength(n); }},
                                   {"energy", [](int n) { user()->setEnergy(n); }},
                                   {"best_stage", [](int n) { user()->setMaxStage(n); }},
                                   {"role", chooseRole},
                                   {"ball", chooseBall},
                                   {"tutorials_seen", markTutorials}})(args.integer(1));
}

/// Replaces the running game's blocks and pickups with number blocks of one count, one word a row from the top row
/// down: `x` a block, any other letter a free cell.
void setBlocks(Driver& driver, const Arguments& args) {
    GridMapLayer* grid = enterGame(driver)->getGridLayer();
    const int count = args.integer(0);
    const auto rows = static_cast<int>(GlobalSetting::GS_GRID_COUNT_IN_MAP.height);
    const auto columns = static_cast<size_t>(GlobalSetting::GS_GRID_COUNT_IN_MAP.width);
    if (count < 1) throw ScriptError("a block needs a count of 1 or more");
    // The lower limit is tested first. The size is unsigned, and without any arguments the
    // subtraction would wrap around to a huge number.
    if (args.size() < 2 || std::cmp_greater(args.size() - 1, rows))
        throw ScriptError(fmt::format("give from 1 to {} rows", rows));
    grid->clearBlocks();
    for (size_t word = 1; word < args.size(); ++word) {
        const std::string& cells = args.text(word);
        if (cells.size() > columns) throw ScriptError(fmt::format("a row has {} cells", columns));
        for (size_t column = 0; column < cells.size(); ++column) {
            if (cells[column] != 'x') continue;
            // Rows count from the bottom while the words come from the top: with 9 rows, word 1
            // goes to row 8 and word 9 to row 0.
            const Vec2 cell(static_cast<float>(column), static_cast<float>(rows) - static_cast<float>(word));
            grid->addBlock(NumberBlock::create({}, NumberBlock::BlockDirection::Square, count), cell);
        }
    }
}

Value windowNames() {
    ValueVector names;
    for (const Node* window : openWindows()) names.emplace_back(classNameOf(window));
    return Value(names);
}

Value topWindowName() {
    const std::vector<Node*> windows = openWindows();
    // The last window in the list counts as the top one. With none open there is still a word that
    // a script can compare with.
    return Value(windows.empty() ? "none" : classNameOf(windows.back()));
}

/// 0 outside a game.
template <auto read>
Value ofGame() {
    // The braces refuse a narrowing conversion, so a getter that returns a float, for example,
    // does not compile here.
    return Value(currentGame() ? int{std::invoke(read, currentGame())} : 0);
}

// Here the result is cast, so getters of other number types or of an enum fit as well.
template <auto read>
Value ofProfile() {
    return Value(static_cast<int>(std::invoke(read, user())));
}

/// Today's ten counters of the daily tasks.
Value taskRecord() {
    ValueVector counters;
    for (int counter = 1; counter <= 10; ++counter)
        counters.emplace_back(user()->getTaskRecord()[static_cast<TaskCounter>(counter)]);
    return Value(counters);
}

Value fileSize(const char* name) {
    // The file is read anew on each call, so the size is that of what has been written so far.
    const FileUtils* files = FileUtils::getInstance();
    return Value(static_cast<int>(files->getStringFromFile(files->getWritablePath() + name).size()));
}

// `shoot` waits for the end of the turn, while `release` returns once the shot is made, so that a
// script can look at the balls in flight. As an example of `blocks`, `blocks 5 x.x` leaves two
// blocks of 5 in the top row, with a free cell between them.
const Command commands[] = {
    {"shoot DEGREES", [](Driver& driver, const Arguments& args) { shootAndWait(driver, args.number(0)); }},
    {"release DEGREES", [](Driver& driver, const Arguments& args) { shoot(driver, args.number(0)); }},
    {"play TURNS", play},
    {"home", [](Driver& driver, const Arguments&) { enterHome(driver); }},
    {"monkey N", monkey},
    {"set NAME NUMBER", setProfileValue},
    {"blocks COUNT ROW...", setBlocks},
    {"start_layer first|half|top",
     [](Driver&, const Arguments& args) {
         chooseStartLayer(args.choice<int>(0, {{"first", 0}, {"half", 1}, {"top", 2}}));
     }},
};

// The keys marked InState come first; the others are left to `state all` or to being asked for by
// name. Several come in pairs that differ during a game: `gold` then reads the game's own amount
// and `stored_gold` the profile's, and `playing_role` is the role of the running game while `role`
// is the one chosen in the profile. Outside a game the keys that read from it give 0.
const StateKey keys[] = {
    {"screen", [] { return Value(screenName()); }, Listing::InState},
    {"windows", windowNames, Listing::InState},
    {"aiming", [] { return Value(isAiming()); }, Listing::InState},
    {"layer", ofGame<&KKPumletScene::getLevel>, Listing::InState},
    {"balls", ofGame<&KKPumletScene::getHandBallsCount>, Listing::InState},
    {"gold", [] { return Value(currentGame() ? user()->getVirtualGolds() : user()->getGolds()); }, Listing::InState},
    {"window", topWindowName},
    {"balls_to_shoot", ofGame<&KKPumletScene::getRestBallsCount>},
    {"aim_line", ofGame<&KKPumletScene::getCurrentLinesLength>},
    {"role", ofProfile<&UserInfo::getRoleID>},
    {"ball", ofProfile<&UserInfo::getBallID>},
    {"playing_role", [] { return Value(currentGame() ? currentGame()->getRoleInfo()->id : 0); }},
    {"playing_ball", ofGame<&KKPumletScene::getBallId>},
    {"in_flight", ofGame<&KKPumletScene::getFlyingBallsCount>},
    {"best_combo", ofGame<&KKPumletScene::getBestCombo>},
    {"perfect_clears", ofGame<&KKPumletScene::getPerfectCount>},
    {"hand_x", [] { return Value(currentGame() ? static_cast<int>(currentGame()->getHandPos().x) : 0); }},
    {"stored_gold", ofProfile<&UserInfo::getGolds>},
    {"best_layer", ofProfile<&UserInfo::getMaxLevel>},
    {"home_page_type", ofProfile<&UserInfo::getToHomePageType>},
    // English ships as the default, which serves every language that has no texts of its own.
    {"language",
     [] {
         const std::string& code = LanguageManager::getInstance()->getNowUseLanuage();
         return Value(code.empty() ? "en" : code);
     }},
    {"task_record", taskRecord},
    {"save_bytes", [] { return fileSize("li.dat"); }},
    {"shot_bytes", [] { return fileSize("sh.dat"); }},
};

}  // namespace
