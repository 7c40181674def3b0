#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

/// Ends a command with the answer {"ok": false, "error": message}.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a command, taken from left to right. A missing or malformed one throws CommandError.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    bool Empty() const;
    /// Up to the next space, or a text in double quotes.
    std::string Word();
    /// All that is left, spaces included; it may be empty.
    std::string Rest();
    /// A finite number.
    double Number();
    float Float() { return static_cast<float>(Number()); }
    int Int();
    platform::Vec3 Vector() { return {Float(), Float(), Float()}; }
    /// The next word's position among `words`.
    int OneOf(const std::vector<std::string_view>& words);
    /// Takes the next word if it is that one.
    bool Take(std::string_view word);

private:
    std::string_view rest;
};
