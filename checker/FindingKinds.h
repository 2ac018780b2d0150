// Every kind of thing the checker finds in a set, with its name for tests and tools, the severity it has and
// the one line of the help that explains it. A finding's own message is worded by the rule that finds it.
#pragma once

#include "crossword/SetFormat.h"

#include <span>
#include <string>
#include <string_view>

namespace krossword {

enum class FindingKind {
    // Folders and files: the game cannot read a set from them.
    NoSetsFolder,
    NotASetFolder,
    NoSuchFolder,
    FolderIsAFile,
    MissingFile,
    NotAFile,
    UnreadableFile,
    LockedFile,
    TooLargeFile,
    // The set format, one for each of its kinds (a stage's missing lines and the saying's apart).
    MissingLines,
    SayingMissingLines,
    ExtraLines,
    ByteOrderMark,
    Utf8,
    ShortAnswer,
    LongAnswer,
    ShortMask,
    LongMask,
    OpenColumn0,
    BadMaskCharacter,
    UntypeableAnswer,
    OffKeyboard,
    OpenHash,
    CapitalAnswer,
    NoOpenCell,
    // Captions on the crossword screen.
    ClueUnderPicture,
    ClueOffWindow,
    SayingOffWindow,
    EmptySaying,
    // Words and clues.
    ClueWithoutWord,
    WordWithoutClue,
    ClueWithoutNumber,
    ClueWithOtherNumber,
    RepeatedWord,
    AnswerInOwnClue,
    AnswerInOtherClue,
    CapsLockWord,
    CyrillicLetter,
    CyrillicCodePage,
    // A named set's description.
    BadDescription,
};

struct KindInfo {
    FindingKind kind;
    std::string_view name; // "MissingFile"
    Severity severity;
};
// Every kind, in the order the help lists them.
std::span<const KindInfo> findingKinds();
const KindInfo& kindInfo(FindingKind kind);

// The kind of checker finding a format finding is.
FindingKind kindOfFormat(const FormatFinding& found);

// The help's line for a kind, as a teacher reads it, without a bullet, line breaks or the list's punctuation.
std::string kindHelp(FindingKind kind);

} // namespace krossword
