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
// The byte of a character typed as a letter of a word: as fromTyped, and the single quotes ‘ and ’ (U+2018,
// U+2019), which some layouts and autocorrecting keyboards give for the same marks, become the apostrophe too.
std::optional<unsigned char> letterFromTyped(QChar typed);
} // namespace CodePage
