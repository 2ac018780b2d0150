// The bubble's messages and the sound cue files, by number.
#pragma once

#include <array>

namespace krossword {

inline constexpr std::array<const char*, 4> Messages{
    "Assalomu alaykum ! Yechishni boshlaymizmi?",
    "Topa olmadingiz! Qayta eching yoki chiqib keting!",
    "Barakalla ! Shunday davom eting !",
    "Tabriklayman ! Siz vazifani bajardingiz!",
};

// Relative to the working directory; the names are matched exactly, letter case included.
inline constexpr std::array<const char*, 4> CueFiles{
    "sound/boshl.wav",
    "sound/Xato.wav",
    "sound/olqish.wav",
    "sound/galaba.WAV",
};

} // namespace krossword
