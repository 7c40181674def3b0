/*
 * Takes words off the front of a view of the command line. Number, Int, OneOf and Take all read
 * through Word, and so share its quoting. The text is not copied, so the line must outlive the
 * Arguments.
 */
#include "arguments.h"

#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace {

template <class T>
T Parse(const std::string& word, std::string_view expected) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses "12px". from_chars accepts "inf" and "nan", hence the finite check,
    // made as a float so that 1e300 fails too.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(static_cast<float>(value)))
        throw CommandError(fmt::format("\"{}\" is not {}", word, expected));
    return value;
}

}  // namespace

bool Arguments::Empty() const { return rest.find_first_not_of(' ') == rest.npos; }

std::string Arguments::Word() {
    if (Empty()) throw CommandError("an argument is missing");
    rest.remove_prefix(rest.find_first_not_of(' '));
    const bool quoted = rest.starts_with('"');
    rest.remove_prefix(quoted);
    const std::string word(rest.substr(0, rest.find(quoted ? '"' : ' ')));
    // For "a b" in quotes this drops three characters and the closing quote; the minimum covers a
    // missing one.
    rest.remove_prefix(std::min(rest.size(), word.size() + quoted));
    return word;
}

std::string Arguments::Rest() {
    rest.remove_prefix(rest.starts_with(' '));
    return std::string(std::exchange(rest, {}));
}

double Arguments::Number() { return Parse<double>(Word(), "a number"); }

int Arguments::Int() { return Parse<int>(Word(), "an integer"); }

int Arguments::OneOf(const std::vector<std::string_view>& words) {
    const std::string word = Word();
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) throw CommandError(fmt::format("\"{}\" is not one of {}", word, fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

bool Arguments::Take(std::string_view word) {
    // Word advances the copy, so a mismatch leaves this one where it was.
    Arguments ahead = *this;
    if (Empty() || ahead.Word() != word) return false;
    *this = ahead;
    return true;
}
