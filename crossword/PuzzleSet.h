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

// A set file is a few hundred bytes; anything far larger is no set file and is not read.
inline constexpr std::size_t MaxSetFileBytes = 64 * 1024;

// The bytes of a set's files by role, unchanged; a file that was not read holds nothing. about holds
// toplam.json's bytes for a named set.
struct SetBytes {
    std::array<std::optional<std::string>, SetRoleCount> files;
    std::optional<std::string> about;

    const std::optional<std::string>& operator[](SetRole role) const { return files[std::size_t(role)]; }
    std::optional<std::string>& operator[](SetRole role) { return files[std::size_t(role)]; }
    bool operator==(const SetBytes&) const = default;
};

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
struct SetFolderRead {
    SetBytes bytes;
    std::vector<FileFault> faults;
    bool whole() const { return faults.empty(); }
};

// The one reader of set folders (game, checker, editor, packs, named sets, worksheet). Reads the four
// files and, where it is there, toplam.json; never blocks on a FIFO; paths are UTF-8 on every platform.
SetFolderRead readSetFolder(const std::string& setFolder);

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

// The set as the game, the checker, the editor and the worksheet see it.
struct PuzzleSet {
    std::array<StageText, 3> stages;
    SayingText saying;
    std::optional<SetAbout> about;
};

// Everything the set's bytes say, with every typed finding of the format; nothing is read from disk.
struct SetParse {
    PuzzleSet set;
    std::vector<FormatFinding> findings;
};
SetParse parseSet(const SetBytes& bytes);

} // namespace krossword
