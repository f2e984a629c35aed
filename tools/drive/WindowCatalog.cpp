/*
 * Maps class names to openers: WindowEntry constructors fill the table, and `open` and list() read
 * it.
 */
#include "WindowCatalog.h"

#include <fmt/core.h>

#include <map>

#include "Script.h"

namespace {

// Being local to a function, the map is built on first use, whichever file's entries are
// constructed first.
std::map<std::string, WindowEntry::Opener>& openers() {
    static std::map<std::string, WindowEntry::Opener> byName;
    return byName;
}

const Command openCommand("open NAME", [](Driver& driver, const Arguments& args) {
    const auto found = openers().find(args.text(0));
    if (found == openers().end()) throw ScriptError("there is no such window: see --list-windows");
    found->second(driver);
    driver.runFrame();
});

}  // namespace

WindowEntry::WindowEntry(const char* className, Opener open) {
    // A repeated name replaces the earlier opener.
    openers()[className] = open;
}

void WindowEntry::list() {
    for (const auto& [name, open] : openers()) fmt::print("{}\n", name);
}
