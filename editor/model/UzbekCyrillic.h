// Uzbek written in Cyrillic, as a word list copied from an older textbook or typed on a Cyrillic layout,
// turned into the Latin letters the sets use.
#pragma once

#include <QString>

namespace krossword {

// Whether the text holds any Cyrillic letter.
bool hasCyrillic(const QString& text);

// The text in Uzbek Latin, by the 1995 alphabet with its 2021 apostrophes written as the sets write them
// (o', g', and ' for the hard sign). By position: "е" is "ye" at the start of a word and after a vowel or a
// sign, else "e"; "ц" is "ts" after a vowel, else "s". "ё ю я" are "yo yu ya", "ь" is dropped, a capital
// digraph is "Sh" before a small letter and "SH" in a word of capitals. Other characters stay as they are.
QString cyrillicToLatin(const QString& text);

} // namespace krossword
