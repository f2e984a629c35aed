#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Driver.h"

/// The words of a script line after the command's name. Asking for one that is missing or malformed fails the script.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    size_t size() const { return words.size(); }
    const std::string& text(size_t index) const;
    float number(size_t index) const;
    float number(size_t index, float fallback) const { return index < size() ? number(index) : fallback; }
    int integer(size_t index) const;
    Vec2 point(size_t index) const { return {number(index), number(index + 1)}; }

    /// The value that the word stands for.
    template <typename T>
    T choice(size_t index, std::initializer_list<std::pair<std::string_view, T>> options) const {
        for (const auto& [word, value] : options) {
            if (word == text(index)) return value;
        }
        throw ScriptError("'" + text(index) + "' is not one of the choices");
    }

private:
    std::vector<std::string> words;
};

/// Defining one of these, in any file of the driver, adds a command to the script language.
struct Command {
    using Body = void (*)(Driver&, const Arguments&);

    /// `usage` is the name and its arguments, as "drag X1 Y1 X2 Y2 [S]"; those in brackets are optional.
    Command(std::string_view usage, Body body);
};

/// Runs one command a line. At the first that fails, names the line and the reason and returns false.
bool runScript(Driver& driver, std::istream& script, const std::string& name);
