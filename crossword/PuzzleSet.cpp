// A puzzle set as one value: its files by role, the one reader of set folders, and what the bytes say.
#include "PuzzleSet.h"

#include "Catalogue.h"
#include "FlatJson.h"
#include "SetFiles.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <limits>

namespace krossword {

// Reads a set folder into bytes by role, then turns those bytes into stages, saying, description
// and findings. The two steps are separate: readSetFolder touches the disk and records what could
// not be read, while parseSet works from bytes alone and passes over a role that has none. A
// description goes from parseAbout through checkAbout, which tidies the fields and names the first
// rule broken. The order of SetRole ties it together, being at once the reading order, the index
// into SetBytes and the stage number less one.
SetRole stageRole(int stage)
{
    // A number outside 1..3 is clamped, not refused, so the index stays inside SetRoles: 0 gives
    // Stage1 and 7 gives Stage3.
    return SetRoles[static_cast<std::size_t>(std::clamp(stage, 1, 3) - 1)];
}

std::optional<int> stageOfRole(SetRole role)
{
    if (role == SetRole::Saying)
        return std::nullopt;
    // Holds only while the three stages come first in the enum: Stage1 is 0 and gives 1, Stage3 is
    // 2 and gives 3.
    return static_cast<int>(role) + 1;
}

std::string_view setFileName(SetRole role)
{
    switch (role) {
    case SetRole::Stage1: return "krs1.txt";
    case SetRole::Stage2: return "krs2.txt";
    case SetRole::Stage3: return "krs3.txt";
    case SetRole::Saying: break;
    }
    return "hikmat.txt";
}

std::vector<SetRole> differingRoles(const SetBytes& a, const SetBytes& b)
{
    // The optionals are compared whole, so a file that was not read differs from one read as
    // empty.
    std::vector<SetRole> differ;
    for (const SetRole role : SetRoles)
        if (a[role] != b[role])
            differ.push_back(role);
    return differ;
}

namespace {

ReadFault faultOf(FileSystem::ReadFailureKind kind)
{
    using Kind = FileSystem::ReadFailureKind;
    switch (kind) {
    case Kind::Missing: return ReadFault::Missing;
    case Kind::NoPermission: return ReadFault::NoPermission;
    case Kind::Locked: return ReadFault::Locked;
    case Kind::NotAFile: return ReadFault::NotAFile;
    case Kind::TooLarge: return ReadFault::TooLarge;
    case Kind::Other: break;
    }
    return ReadFault::Other;
}

} // namespace

SetFileRead readSetFile(const std::string& setFolder, SetRole role)
{
    FileSystem::FileRead read = FileSystem::readWholeFile(setFilePath(setFolder, setFileName(role)), MaxSetFileBytes);
    if (read.bytes)
        return {std::move(read.bytes), std::nullopt};
    // Relies on the reader setting failure whenever it sets no bytes.
    const FileSystem::ReadFailure& failure = *read.failure;
    return {std::nullopt, FileFault{role, faultOf(failure.kind), failure.fullPath, failure.reason}};
}

SetFolderRead readSetFolder(const std::string& setFolder)
{
    SetFolderRead read;
    // A fault does not end the loop: the other files are still read, so the caller learns of every
    // unreadable file at once.
    for (const SetRole role : SetRoles) {
        SetFileRead file = readSetFile(setFolder, role);
        if (file.fault)
            read.faults.push_back(std::move(*file.fault));
        read.bytes[role] = std::move(file.bytes);
    }
    // Missing is dropped here, as a set need not have a description; any other failure is kept and
    // makes whole() false.
    FileSystem::FileRead about = FileSystem::readWholeFile(setFilePath(setFolder, AboutFileName), MaxAboutBytes);
    if (about.bytes)
        read.bytes.about = std::move(about.bytes);
    else if (const ReadFault fault = faultOf(about.failure->kind); fault != ReadFault::Missing)
        read.aboutFault = fault;
    return read;
}

namespace {

// The characters of well-formed UTF-8 text (as the JSON reader has found it, or as Qt makes it).
std::vector<char32_t> codePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift keeps the lead byte's payload bits: 5, 4 or 3 of them for lengths 2, 3 and 4.
        // For CA BB, 0xCA & 0x1F is 0x0A, and (0x0A << 6) | 0x3B gives U+02BB.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(code);
        i += length;
    }
    return points;
}

std::string utf8Text(const std::vector<char32_t>& points, std::size_t from, std::size_t to)
{
    // The range is half open: the point at to is left out, and from equal to to gives an empty
    // text.
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        appendUtf8(out, points[i]);
    return out;
}

// Lengths as the editor counts them: in UTF-16 units, a character past U+FFFF being two.
std::size_t unitsOf(char32_t code) { return code > 0xFFFF ? 2 : 1; }

// The first characters of the text up to the given length in UTF-16 units.
std::string leftUnits(std::string_view text, std::size_t units)
{
    const std::vector<char32_t> points = codePoints(text);
    std::size_t end = 0;
    // A character is taken whole or not at all. With a limit of 10 and 9 units used, one past
    // U+FFFF would make 11, so the cut falls before it and the result has 9.
    for (std::size_t used = 0; end < points.size() && used + unitsOf(points[end]) <= units; ++end)
        used += unitsOf(points[end]);
    return utf8Text(points, 0, end);
}

bool spaceCharacter(char32_t c)
{
    // The code points Unicode counts as white space; zero-width ones such as U+200B are not among
    // them and are not trimmed.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Tab and the line breaks are space characters too, so at the ends of a name they are trimmed and
// only inside it do they count as controls.
bool controlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// A member of the object as text or as an integer: missing or of the other type, nothing.
template <typename T>
std::optional<T> member(const FlatJsonObject& object, std::string_view name)
{
    const auto found = object.find(name);
    // The type must match exactly: a subject written as "3" in quotes is text, and asking for it
    // as an integer gives nothing.
    if (found == object.end() || !std::holds_alternative<T>(found->second))
        return std::nullopt;
    return std::get<T>(found->second);
}

} // namespace

AboutCheck checkAbout(SetAbout about)
{
    AboutCheck check;
    const std::vector<char32_t> points = codePoints(about.name);
    // For a name of spaces alone first runs up to last, the second loop does not start, and units
    // stays 0, which is EmptyName.
    std::size_t first = 0, last = points.size();
    while (first < last && spaceCharacter(points[first]))
        ++first;
    while (last > first && spaceCharacter(points[last - 1]))
        --last;
    std::size_t units = 0;
    bool control = false;
    for (std::size_t i = first; i < last; ++i) {
        control = control || controlCharacter(points[i]);
        units += unitsOf(points[i]);
    }
    // The name is trimmed but never cut, so one that is too long comes back whole with its length;
    // the author and date are shortened without a problem being set.
    about.name = utf8Text(points, first, last);
    about.author = leftUnits(about.author, MaxAboutNameUnits);
    about.date = leftUnits(about.date, MaxAboutDateUnits);
    check.nameUnits = units;
    if (units == 0)
        check.problem = AboutProblem::EmptyName;
    else if (units > MaxAboutNameUnits)
        check.problem = AboutProblem::LongName;
    else if (control)
        check.problem = AboutProblem::ControlInName;
    else if (!subjectOfFolder(std::to_string(about.subject)))
        check.problem = AboutProblem::Subject;
    else if (!gradeOfFolder(std::to_string(about.grade)))
        check.problem = AboutProblem::Grade;
    check.about = std::move(about);
    return check;
}

std::optional<SetAbout> parseAbout(std::string_view json)
{
    if (json.size() > MaxAboutBytes)
        return std::nullopt;
    const std::optional<FlatJsonObject> object = readFlatJsonObject(json);
    if (!object)
        return std::nullopt;
    const std::optional<std::string> name = member<std::string>(*object, "name");
    const std::optional<long long> subject = member<long long>(*object, "subject");
    const std::optional<long long> grade = member<long long>(*object, "grade");
    // A number beyond an int is no subject or grade of the catalogue.
    const auto small = [](long long n) { return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max(); };
    // The range test must come before the casts to int below, which could otherwise turn a huge
    // number into a valid subject or grade.
    if (!name || !subject || !grade || !small(*subject) || !small(*grade))
        return std::nullopt;
    // Author and date may be absent or of another type and then read as empty; name, subject and
    // grade are required.
    AboutCheck check = checkAbout({*name, static_cast<int>(*subject), static_cast<int>(*grade),
                                   member<std::string>(*object, "author").value_or(std::string()),
                                   member<std::string>(*object, "date").value_or(std::string())});
    if (check.problem)
        return std::nullopt;
    return std::move(check.about);
}

SetParse parseSet(const SetBytes& bytes)
{
    SetParse parse;
    for (const SetRole role : SetRoles) {
        // The role keeps its default value in the set and adds no findings.
        if (!bytes[role])
            continue;
        const LineBuffer lines(*bytes[role]);
        std::vector<FormatFinding> found;
        if (const std::optional<int> stage = stageOfRole(role)) {
            StageRead read = readStage(lines, *stage);
            parse.set.stages[static_cast<std::size_t>(*stage - 1)] = std::move(read.stage);
            found = std::move(read.findings);
        } else {
            SayingRead read = readSaying(lines);
            parse.set.saying = std::move(read.saying);
            found = std::move(read.findings);
        }
        parse.findings.insert(parse.findings.end(), found.begin(), found.end());
    }
    // A description that breaks a rule leaves about empty and adds no finding; bytes.about still
    // shows that there was one.
    if (bytes.about)
        parse.set.about = parseAbout(*bytes.about);
    return parse;
}

} // namespace krossword
