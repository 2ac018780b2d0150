// The bubble's messages and the sound cues, named by what they tell the pupil, with their texts and files.
#pragma once

#include <optional>

namespace krossword {

// The numbers are the messages' own: 0 is the greeting, 3 the congratulation.
enum class Message { Greeting = 0, Failure = 1, Praise = 2, Victory = 3 };
enum class Cue { Start = 0, Error = 1, Applause = 2, Victory = 3 };

// The text of a message; null for a number that is no message.
constexpr const char* messageText(Message message)
{
    switch (message) {
    case Message::Greeting: return "Assalomu alaykum ! Yechishni boshlaymizmi?";
    case Message::Failure: return "Topa olmadingiz! Qayta eching yoki chiqib keting!";
    case Message::Praise: return "Barakalla ! Shunday davom eting !";
    case Message::Victory: return "Tabriklayman ! Siz vazifani bajardingiz!";
    }
    return nullptr;
}

// The cue a message comes with: none for the greeting.
constexpr std::optional<Cue> cueOf(Message message)
{
    switch (message) {
    case Message::Greeting: return std::nullopt;
    case Message::Failure: return Cue::Error;
    case Message::Praise: return Cue::Applause;
    case Message::Victory: return Cue::Victory;
    }
    return std::nullopt;
}

// A hint the bubble gives beneath its message, in the pupil's words, when what the pupil did shows a
// keyboard set the wrong way: a Cyrillic layout types nothing the board holds, and Caps Lock makes every
// letter a capital where the answers are lower case.
enum class Hint { LatinKeyboard, CapsLock };

constexpr const char* hintText(Hint hint)
{
    switch (hint) {
    case Hint::LatinKeyboard: return "Klaviaturani lotin yozuviga o'tkazing!";
    case Hint::CapsLock: return "Caps Lock yoqilgan, uni o'chiring!";
    }
    return nullptr;
}

// Below a data folder; the names are matched exactly, letter case included. Null for a number that is no cue.
constexpr const char* cueFile(Cue cue)
{
    switch (cue) {
    case Cue::Start: return "sound/boshl.wav";
    case Cue::Error: return "sound/Xato.wav";
    case Cue::Applause: return "sound/olqish.wav";
    case Cue::Victory: return "sound/galaba.WAV";
    }
    return nullptr;
}

} // namespace krossword
