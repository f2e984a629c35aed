/*
 * Runs a script line by line against a table of commands. Command objects in other files enter
 * themselves in that table when they are constructed, before any script runs. Each line is split
 * into words, checked against the usage text of its command and passed to the body; a ScriptError
 * on the way ends the script.
 */
#include "Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

namespace {

struct KnownCommand {
    std::string_view usage;
    Command::Body body;
};

// Commands are globals of several files, whose order of construction is not fixed. A static inside
// the function exists from the first use, whichever file comes first.
std::map<std::string_view, KnownCommand>& commands() {
    static std::map<std::string_view, KnownCommand> byName;
    return byName;
}

/// Double quotes keep spaces in a word; '#' begins a comment.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // The quotes are gone by the time of the test, so a quoted word that begins with '#' starts a
    // comment too.
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) words.push_back(word);
    return words;
}

template <typename T>
T parse(const std::string& word) {
    T value{};
    const char* last = word.data() + word.size();
    // from_chars does not accept a leading plus, so it is skipped. Text left over, as in "12px",
    // fails below, and so do "inf" and "nan", which it reads as numbers.
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        throw ScriptError("'" + word + "' is not a number");
    return value;
}

void runLine(Driver& driver, const std::vector<std::string>& words) {
    const auto found = commands().find(words[0]);
    if (found == commands().end()) throw ScriptError("there is no such command");
    const auto [usage, body] = found->second;
    // The usage text sets the limits: "drag X1 Y1 X2 Y2 [S]" has five spaces and one bracket, so
    // it takes four or five arguments.
    const auto most = std::ranges::count(usage, ' ');
    const auto given = std::ssize(words) - 1;
    // A last argument written "NAME..." takes one word or more.
    const bool open = usage.ends_with("...");
    if ((given > most && !open) || given < most - std::ranges::count(usage, '['))
        throw ScriptError(fmt::format("usage: {}", usage));
    body(driver, Arguments({words.begin() + 1, words.end()}));
    // An error that the game logged during the command fails the line, even if the body returned
    // normally.
    driver.failOnLoggedError();
}

}  // namespace

const std::string& Arguments::text(size_t index) const {
    if (index >= size()) throw ScriptError("an argument is missing");
    return words[index];
}

float Arguments::number(size_t index) const {
    return parse<float>(text(index));
}

int Arguments::integer(size_t index) const {
    return parse<int>(text(index));
}

Command::Command(std::string_view usage, Body body) {
    // The name is all before the first space, or the whole usage if there is none. Both views
    // point into the caller's text, which must outlive the table, as a literal does.
    commands()[usage.substr(0, usage.find(' '))] = {usage, body};
}

bool runScript(Driver& driver, std::istream& script, const std::string& name) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so the number printed matches the script file.
        ++number;
        try {
            if (const auto words = wordsOf(line); !words.empty()) runLine(driver, words);
        } catch (const ScriptError& error) {
            fmt::print(stderr, "{}:{}: {}: {}\n", name, number, line, error.what());
            return false;
        }
    }
    return true;
}
