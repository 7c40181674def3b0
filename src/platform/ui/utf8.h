#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The text without the bytes that are not UTF-8, and without zero bytes.
std::string ValidUtf8(std::string_view text);
int CharacterCount(std::string_view text);
/// Where that character starts; the text's size when it has no more.
std::size_t ByteOffset(std::string_view text, int character);

}  // namespace platform
