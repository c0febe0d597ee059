#pragma once
// UTF-8 text as the controls keep it: always valid, edited on code point boundaries.

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime::detail {

// The text with every invalid sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);
// The text without control characters (line breaks, tabs, escapes): one-line boxes hold none.
std::string withoutControlCharacters(std::string_view text);
std::size_t nextBoundary(std::string_view text, std::size_t at);
std::size_t previousBoundary(std::string_view text, std::size_t at);
void appendCodePoint(std::string& text, char32_t codePoint);

}  // namespace runtime::detail
