/*
 * Splits marked-up text into plain text and a list of style spans, each holding from its byte up
 * to the next. ParseText walks the text once, and OpenTags keeps what is open and gives a new span
 * after each tag it accepts. Whatever it refuses stays in the text as written.
 */
#include "platform/ui/rich_text.h"

#include <charconv>
#include <map>

#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace platform {
namespace {

constexpr std::string_view kLessThanTag = "<lt>";
constexpr std::size_t kLongestTag = 32;
constexpr int kLargestSize = 200;

std::optional<Color> ColorNamed(std::string_view name) {
    static const std::map<std::string_view, std::uint32_t> kNames{
        {"black", 0x000000},   {"blue", 0x0000ff},   {"cyan", 0x00ffff}, {"green", 0x00ff00}, {"grey", 0x808080},
        {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffeb04}};
    const auto found = kNames.find(name);
    return found == kNames.end() ? Color::Parse(name) : Color::Hex(found->second);
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    /// False when `tag` (without its brackets) means nothing here.
    bool Apply(std::string_view tag) {
        // Tags are counted, so that in "<b><b>x</b>y" the y is still bold. A closing tag with
        // nothing open gives false and is shown as text.
        if (tag == "b") return ++bold;
        if (tag == "i") return ++italic;
        if (tag == "/b") return bold > 0 && bold--;
        if (tag == "/i") return italic > 0 && italic--;
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag.starts_with("color=")) return PushColor(tag.substr(6));
        return tag.starts_with("size=") && PushSize(tag.substr(5));
    }

    TextSpan SpanFrom(std::size_t start) const { return {start, bold > 0, italic > 0, sizes.back(), colors.back()}; }

private:
    static bool Pop(auto& stack) {
        // The bottom entry stands for the text's own style and stays, so that SpanFrom can always
        // read back().
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }
    bool PushColor(std::string_view name) {
        const std::optional<Color> color = ColorNamed(name);
        if (color) colors.push_back(color);
        return color.has_value();
    }
    bool PushSize(std::string_view digits) {
        int size = 0;
        // All of the digits must be used up, which refuses "12px". An empty or overflowing number
        // leaves size at 0 and is refused too, while 500 becomes 200.
        if (std::from_chars(digits.begin(), digits.end(), size).ptr != digits.end() || size <= 0) return false;
        sizes.push_back(static_cast<float>(std::min(size, kLargestSize)));
        return true;
    }

    int bold = 0;
    int italic = 0;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<std::optional<float>> sizes{std::nullopt};
};

}  // namespace

const TextSpan& StyledText::SpanAt(std::size_t byte) const {
    // Steps back from the first span that starts after the byte; of several with the same start,
    // the last one counts. The first span must start at 0, or there would be nothing to step back
    // to.
    return *std::prev(std::ranges::upper_bound(spans, byte, {}, &TextSpan::start));
}

StyledText ParseText(std::string_view text, bool rich) {
    const std::string valid = ValidUtf8(text);
    if (!rich) return {valid};
    StyledText styled;
    OpenTags open;
    for (std::string_view rest = valid; !rest.empty();) {
        // The closing bracket must lie within the first 32 bytes, or the '<' is ordinary text.
        const std::size_t close = rest[0] == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
        if (close != rest.npos && open.Apply(rest.substr(1, close - 1))) {
            styled.spans.push_back(open.SpanFrom(styled.plain.size()));
            rest.remove_prefix(close + 1);
        } else {
            // For "<lt>" this writes its '<' and the next line drops the whole tag, so the escape
            // comes out as one character.
            styled.plain += rest[0];
            rest.remove_prefix(rest.starts_with(kLessThanTag) ? kLessThanTag.size() : 1);
        }
    }
    return styled;
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    for (const char& byte : text) escaped += byte == '<' ? kLessThanTag : std::string_view(&byte, 1);
    return escaped;
}

}  // namespace platform
