#pragma once
// UTF-8 text as characters: decoding to code points, counting characters and taking whole-character prefixes.
// A malformed byte counts as one character and decodes to U+FFFD, so counting and cutting never split or lose
// text.
#include <string>
#include <string_view>

namespace dl {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// Number of characters.
std::size_t utf8Length(std::string_view text);
/// The first `count` characters (all of them when there are fewer).
std::string utf8Prefix(std::string_view text, std::size_t count);

} // namespace dl
