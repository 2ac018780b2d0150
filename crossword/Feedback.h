// The bubble's messages and the sound cues, named by what they tell the pupil, with their texts and files.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace krossword {

// The numbers are the messages' own: 0 is the greeting, 3 the congratulation.
enum class Message { Greeting = 0, Failure = 1, Praise = 2, Victory = 3 };
enum class Cue { Start = 0, Error = 1, Applause = 2, Victory = 3 };

// Every message has a text, and every message but the greeting a cue; indexed by the enums' own numbers.
constexpr std::array<const char*, 4> MessageTexts{
    "Assalomu alaykum ! Yechishni boshlaymizmi?",
    "Topa olmadingiz! Qayta eching yoki chiqib keting!",
    "Barakalla ! Shunday davom eting !",
    "Tabriklayman ! Siz vazifani bajardingiz!",
};
constexpr std::array<std::optional<Cue>, 4> MessageCues{std::nullopt, Cue::Error, Cue::Applause, Cue::Victory};

constexpr const char* messageText(Message message) { return MessageTexts[static_cast<std::size_t>(message)]; }

// The cue a message comes with: none for the greeting.
constexpr std::optional<Cue> cueOf(Message message) { return MessageCues[static_cast<std::size_t>(message)]; }

// A hint the bubble gives beneath its message, in the pupil's words, when what the pupil did shows a
// keyboard set the wrong way: a Cyrillic layout types nothing the board holds, and Caps Lock makes every
// letter a capital where the answers are lower case.
enum class Hint { LatinKeyboard = 0, CapsLock = 1 };

constexpr std::array<const char*, 2> HintTexts{
    "Klaviaturani lotin yozuviga o'tkazing!",
    "Caps Lock yoqilgan, uni o'chiring!",
};
constexpr const char* hintText(Hint hint) { return HintTexts[static_cast<std::size_t>(hint)]; }

// Below a data folder; the names are matched exactly, letter case included.
constexpr std::array<const char*, 4> CueFiles{"sound/boshl.wav", "sound/Xato.wav", "sound/olqish.wav", "sound/galaba.WAV"};
constexpr const char* cueFile(Cue cue) { return CueFiles[static_cast<std::size_t>(cue)]; }

} // namespace krossword
