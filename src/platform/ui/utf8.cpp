/*
 * Finds characters by their first bytes, which are those not of the form 10xxxxxx.
 */
#include "platform/ui/utf8.h"

#include <algorithm>

#include <glib.h>

namespace platform {
namespace {

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const char* end = nullptr;
        // `end` is left at the first invalid or zero byte; that single byte is dropped and the
        // check resumes behind it.
        g_utf8_validate_len(text.data(), text.size(), &end);
        valid.append(text.data(), end);
        text.remove_prefix(std::min<std::size_t>(end - text.data() + 1, text.size()));
    }
    return valid;
}

int CharacterCount(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

std::size_t ByteOffset(std::string_view text, int character) {
    // For a one-byte character followed by a two-byte one, character 1 starts at byte 1 and
    // character 2 gives the size, 3.
    for (std::size_t byte = 0; byte < text.size(); ++byte)
        if (StartsCharacter(text[byte]) && character-- <= 0) return byte;
    return text.size();
}

}  // namespace platform
