// The mechanical typing slips a teacher makes, for the checker to name and the editor to fix: Uzbek written
// in Cyrillic (a word list from an older textbook, a keyboard left on the Cyrillic layout) and Caps Lock.
#pragma once

#include <QString>

namespace krossword {

// Whether a character is of the Cyrillic blocks (Russian, Uzbek Cyrillic and their supplement).
bool isCyrillic(QChar c);
// Whether the text holds any Cyrillic letter.
bool hasCyrillic(const QString& text);

// The Latin letter a Cyrillic one looks the same as ('o' for 'о', 'p' for 'р'), or a null QChar.
QChar latinLookAlike(QChar cyrillic);

// Every letter a capital, as Caps Lock types: a name has only its first. Two letters at least.
bool allCapitals(const QString& word);

// The text in Uzbek Latin, by the 1995 alphabet with its 2021 apostrophes written as the sets write them
// (o', g', and ' for the hard sign). By position: "е" is "ye" at the start of a word and after a vowel or a
// sign, else "e"; "ц" is "ts" after a vowel, else "s". "ё ю я" are "yo yu ya", "ь" is dropped, a capital
// digraph is "Sh" before a small letter and "SH" in a word of capitals. Other characters stay as they are.
QString cyrillicToLatin(const QString& text);

// Latin letters for the Cyrillic ones in text typed by mistake on a Cyrillic layout: a word written wholly in
// Cyrillic is transliterated as above; a Cyrillic letter in a Latin word becomes the Latin letter it looks
// like ("sоn" with a Cyrillic "о" is "son", a Cyrillic "р" is "p"), or its transliteration where none looks
// alike.
QString latinLetters(const QString& text);

// The Latin the letter at index stands for, by the same rule ("o" for the "о" of "sоn").
QString latinForLetter(const QString& text, qsizetype index);

} // namespace krossword
