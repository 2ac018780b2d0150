// Windows-1252 bytes and Unicode text, converted only where text meets the screen.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace CodePage {
QString toUnicode(std::string_view bytes);
// The Windows-1252 byte of a typed character; the Uzbek marks for o' and g' (U+02BB, U+02BC) become
// the ASCII apostrophe the puzzle sets use. Characters the code page cannot hold give nothing.
std::optional<unsigned char> fromTyped(QChar typed);
} // namespace CodePage
