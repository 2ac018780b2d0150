// A puzzle set as one value: the bytes of its files by role, read whole by the one reader every program
// uses, and what those bytes say (three stages, the saying, and for a named set its name, subject, grade).
#pragma once

#include "Board.h"
#include "SetFormat.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krossword {

// What each file of a set is for. The order is the order the game reads them in.
enum class SetRole { Stage1, Stage2, Stage3, Saying };
inline constexpr int SetRoleCount = 4;
inline constexpr std::array<SetRole, SetRoleCount> SetRoles{SetRole::Stage1, SetRole::Stage2, SetRole::Stage3,
                                                            SetRole::Saying};
SetRole stageRole(int stage); // 1..3
std::optional<int> stageOfRole(SetRole role); // nothing for the saying

// The one list of the set's file names: "krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt".
std::string_view setFileName(SetRole role);
// A named set's description beside its four files.
inline constexpr std::string_view AboutFileName = "toplam.json";

// A set file is a few hundred bytes; anything far larger is no set file and is not read. The game has
// always played a stage file of 50 MB (rows and clues of 100 000 characters, cut as it reads them), so the
// limit only keeps a reader from taking a disk's worth into memory. A description is a few lines.
inline constexpr std::size_t MaxSetFileBytes = 64 * 1024 * 1024;
inline constexpr std::size_t MaxAboutBytes = 16 * 1024;

// The bytes of a set's files by role, unchanged; a file that was not read holds nothing. about holds
// toplam.json's bytes for a named set.
struct SetBytes {
    std::array<std::optional<std::string>, SetRoleCount> files;
    std::optional<std::string> about;

    const std::optional<std::string>& operator[](SetRole role) const { return files[std::size_t(role)]; }
    std::optional<std::string>& operator[](SetRole role) { return files[std::size_t(role)]; }
    bool operator==(const SetBytes&) const = default;
};

// The roles whose bytes differ between two readings of a set (a file there in one and not in the other
// differs), in the game's order. Whether the description differs is a.about != b.about.
std::vector<SetRole> differingRoles(const SetBytes& a, const SetBytes& b);

// Why a file of a set could not be read whole.
enum class ReadFault {
    Missing,      // no such file
    NoPermission, // the file is there but this user may not read it
    Locked,       // another program holds it open without sharing (Windows)
    NotAFile,     // a folder, a device, a FIFO in the file's place
    TooLarge,     // over MaxSetFileBytes
    Other,        // any other failure of the system; reason says which
};

struct FileFault {
    SetRole role;
    ReadFault fault;
    std::string path;   // the full path, UTF-8
    std::string reason; // the system's own text
    bool operator==(const FileFault&) const = default;
};

// A set folder as read: the bytes of every file that could be read whole, and a fault for each that
// could not. A set with any fault is never to be saved over: its bytes on disk are not all known.
// A folder without toplam.json is no fault (a grade's set has none); one that is there but could not be
// read is aboutFault.
struct SetFolderRead {
    SetBytes bytes;
    std::vector<FileFault> faults;
    std::optional<ReadFault> aboutFault;
    bool whole() const { return faults.empty() && !aboutFault; }
};

// The one reader of set folders (game, checker, editor, packs, named sets, worksheet). Reads the four
// files and, where it is there, toplam.json; never blocks on a FIFO; paths are UTF-8 on every platform.
SetFolderRead readSetFolder(const std::string& setFolder);

// One file of a set as the same reader reads it: its bytes, or the fault that kept them. The game reads
// each stage's file as it enters the stage.
struct SetFileRead {
    std::optional<std::string> bytes;
    std::optional<FileFault> fault; // set exactly where bytes is not
};
SetFileRead readSetFile(const std::string& setFolder, SetRole role);

// What a named set says of itself (toplam.json): a name, the subject and grade of the catalogue it is
// for, who made it and when. Text is UTF-8, as the description file holds it.
struct SetAbout {
    std::string name;
    int subject = 0;
    int grade = 0;
    std::string author;
    std::string date; // yyyy-MM-dd
    bool operator==(const SetAbout&) const = default;
};

// The rules of a description, wherever it comes from (toplam.json, a pack, the editor's dialog): a name of 1
// to MaxAboutNameUnits characters (counted as the editor counts them, in UTF-16 units), trimmed, without
// control characters; a subject and a grade of the catalogue; an author of at most MaxAboutNameUnits and a
// date of at most MaxAboutDateUnits, cut to those lengths.
inline constexpr std::size_t MaxAboutNameUnits = 80;
inline constexpr std::size_t MaxAboutDateUnits = 10;

// The field that breaks its rule, the first in this order; a name by the first of its rules it breaks.
enum class AboutProblem { EmptyName, LongName, ControlInName, Subject, Grade };

struct AboutCheck {
    SetAbout about; // the name trimmed, the author and the date cut to their lengths
    std::optional<AboutProblem> problem;
    std::size_t nameUnits = 0; // the trimmed name's length, in UTF-16 units
};
AboutCheck checkAbout(SetAbout about);

// A description as the editor writes it (a flat JSON object: "name", "subject", "grade", "author",
// "date"), held to the rules above. Nothing where the bytes are not such a description.
std::optional<SetAbout> parseAbout(std::string_view json);

// The set as the game, the checker, the editor and the worksheet see it.
struct PuzzleSet {
    std::array<StageText, 3> stages;
    SayingText saying;
    std::optional<SetAbout> about;
};

// Everything the set's bytes say, with every typed finding of the format; nothing is read from disk. A file
// that is not there reads as an empty one and has no findings of its own: the reading says it is missing.
struct SetParse {
    PuzzleSet set;
    std::vector<FormatFinding> findings;
};
SetParse parseSet(const SetBytes& bytes);

} // namespace krossword
