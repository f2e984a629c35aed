// The commands and keys that need no knowledge of the game.
#include <fmt/core.h>

#include <cstdlib>
#include <map>

#include "Script.h"
#include "State.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/views/GraphicsView.h"

namespace {

using Listing = StateKey::Listing;

Director* director() {
    return Director::getInstance();
}

/// A wanted value is matched to the letter, or is a number after '<' or '>'.
bool holds(const std::string& key, const std::string& wanted) {
    // The value is read anew on each call, so this can serve as the condition of a wait.
    const std::string actual = StateKey::read(key);
    if (!wanted.starts_with('<') && !wanted.starts_with('>')) return actual == wanted;
    // Both comparisons are strict: with an actual value of 100, neither ">100" nor "<100" holds,
    // while ">99.5" does.
    const double above = Value(actual).asDouble() - Value(wanted.substr(1)).asDouble();
    return wanted[0] == '>' ? above > 0 : above < 0;
}

// The condition is tried before the first frame. With 0 seconds, as `expect` passes, it is tried
// once and no frame runs.
void waitFor(Driver& driver, const Arguments& args, float seconds) {
    if (driver.runUntil([&] { return holds(args.text(0), args.text(1)); }, seconds)) return;
    throw ScriptError(fmt::format("it is '{}', in {}", StateKey::read(args.text(0)), StateKey::stateAsJson()));
}

/// The first call for a key notes its value; the later ones allow it to have grown by the margin.
void holdSteady(Driver&, const Arguments& args) {
    // The notes last as long as the process, so calls for the same key anywhere in a script share
    // one first value.
    static std::map<std::string, int> firstValues;
    const int value = Value(StateKey::read(args.text(0))).asInt();
    // An entry that exists stays as it is. The margin therefore counts from the first call and not
    // from the last: after a first value of 200 and with a margin of 5, 205 passes and 206 fails,
    // however slowly it got there.
    const int first = firstValues.try_emplace(args.text(0), value).first->second;
    if (value > first + args.integer(1)) throw ScriptError(fmt::format("it has grown from {} to {}", first, value));
}

// The words here have to agree with those in the usage text of `key` in the table below.
void pressKey(Driver& driver, const Arguments& args) {
    driver.pressKey(args.choice<KeyCode>(0, {{"back", KeyCode::Escape},
                                             {"enter", KeyCode::Enter},
                                             {"left", KeyCode::LeftArrow},
                                             {"right", KeyCode::RightArrow},
                                             {"up", KeyCode::UpArrow},
                                             {"down", KeyCode::DownArrow}}));
}

/// One step of a gesture that a script wants to look at halfway.
void touch(Driver& driver, const Arguments& args) {
    // The three handlers share one signature, so the word can choose a member function, which is
    // then called for finger 0. The point starts at argument 1, after that word.
    const auto step = args.choice<void (View::*)(int, Vec2)>(
        0, {{"down", &View::touchBegan}, {"move", &View::touchMoved}, {"up", &View::touchEnded}});
    (director()->getView()->*step)(0, args.point(1));
    // The finger stays as it is after this frame, so a script that sends `down` has to send `up`
    // itself.
    driver.runFrame();
}

void screenshot(Driver&, const Arguments& args) {
    // The view need not be one that draws with OpenGL, so its type is asked before a picture is
    // taken.
    auto* view = dynamic_cast<GraphicsView*>(director()->getView());
    if (!view) throw ScriptError("this machine has no OpenGL ES 2");
    if (!view->screenshot().savePng(args.text(0))) throw ScriptError("the file cannot be written");
}

/// Ends the process on the spot, as the system does to a game in the background.
void killProcess(Driver&, const Arguments&) {
    // _Exit runs no destructors or exit handlers and need not write out buffered output, so the
    // lines printed so far are flushed by hand.
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

// The first word of each text names the command and the others stand for its arguments, with
// brackets around optional ones. A point takes up two arguments, which is why `drag` finds its
// points at 0 and 2 and its seconds at 4.
const Command commands[] = {
    {"wait S", [](Driver& driver, const Arguments& args) { driver.runSeconds(args.number(0)); }},
    {"until KEY VALUE [S]",
     [](Driver& driver, const Arguments& args) { waitFor(driver, args, args.number(2, Driver::kDefaultPatience)); }},
    {"expect KEY VALUE", [](Driver& driver, const Arguments& args) { waitFor(driver, args, 0); }},
    {"steady KEY MARGIN", holdSteady},
    {"tap X Y", [](Driver& driver, const Arguments& args) { driver.tap(args.point(0)); }},
    {"drag X1 Y1 X2 Y2 [S]",
     [](Driver& driver, const Arguments& args) { driver.drag(args.point(0), args.point(2), args.number(4, 0.3f)); }},
    {"touch down|move|up X Y", touch},
    {"key back|enter|left|right|up|down", pressKey},
    {"clock +S", [](Driver&, const Arguments& args) { Clock::advance(args.integer(0)); }},
    {"background", [](Driver&, const Arguments&) { Application::getInstance()->onEnterBackground(); }},
    {"foreground", [](Driver&, const Arguments&) { Application::getInstance()->returnToForeground(); }},
    {"kill", killProcess},
    {"screenshot FILE", screenshot},
    {"state [all]",
     [](Driver&, const Arguments& args) {
         // The size is checked first, because the argument may be left out.
         const bool everyKey = args.size() > 0 && args.choice<bool>(0, {{"all", true}});
         fmt::print("{}\n", StateKey::stateAsJson(everyKey));
         // Whoever reads it may end the program at any moment.
         std::fflush(stdout);
     }},
};

// Apart from the frame number, these are counts of what is alive or drawn at the moment. They suit
// `steady`: `steady nodes 50` at the same place in each round of a script shows whether nodes pile
// up.
const StateKey keys[] = {
    {"frame", [] { return Value(static_cast<int>(director()->getTotalFrames())); }, Listing::InState},
    {"nodes", [] { return Value(Node::getLiveCount()); }, Listing::InState},
    {"draw_calls", [] { return Value(director()->getRenderer().getDrawCalls()); }, Listing::InState},
    {"listeners", [] { return Value(director()->getEventDispatcher()->getListenerCount()); }, Listing::InState},
    {"textures", [] { return Value(Texture2D::getLiveCount()); }, Listing::InState},
};

}  // namespace
