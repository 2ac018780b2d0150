// The puzzle set files: set-folder paths, whole files split into lines, the file-open error; writing a file.
// Reading a set is PuzzleSet.h's readSetFolder.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace krossword {

// Raised when a set file cannot be opened; what() is the whole message the pupil sees.
class FileOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when a set file cannot be written; what() names the file and the system's reason.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of one text file as it was read, bytes unchanged (Windows-1252, one byte a character).
// Lines end at CR LF, a lone LF or a lone CR; a line the file does not have reads as empty.
class LineBuffer {
public:
    LineBuffer() = default;
    // Lines after the first maxLines are never looked at, so they are not kept.
    explicit LineBuffer(std::string_view text, std::size_t maxLines = SIZE_MAX);

    const std::string& line(std::size_t index) const;
    std::size_t lineCount() const { return m_lines.size(); }

private:
    std::vector<std::string> m_lines;
};

// The errors as the platform's file calls raise them: the full path and the system's own reason.
FileOpenError fileOpenError(const std::string& fullPath, const std::string& reason);
FileWriteError fileWriteError(const std::string& path, const std::string& reason);

inline constexpr char PathSeparator = '/';
inline constexpr const char* DefaultSetFolder = "savollar/1/5";

// "savollar/<subject>/<grade>" for a subject and a grade of the catalogue.
std::string setFolderFor(int subject, int grade);

// A set folder joined with a file name such as "krs1.txt".
std::string setFilePath(const std::string& setFolder, std::string_view fileName);

// The lines as a set file holds them: bytes unchanged, each line ended by CR LF.
std::string setFileText(const std::vector<std::string>& lines);

// Writes a whole file so that it is never seen half written: into a temporary file in the same folder,
// flushed to the disk, then renamed over the old file, whose permissions it keeps. On any failure the old
// file is left whole, the temporary file removed, and FileWriteError raised.
void writeSetFile(const std::string& path, const std::vector<std::string>& lines);

} // namespace krossword
