// The puzzle set files: set-folder paths, whole files split into lines, the file-open error; writing a file.
#include "SetFiles.h"

#include "Catalogue.h"
#include "platform/FileSystem.h"

namespace krossword {

// Splits a file's text into lines, joins lines back into a file's text, and builds the set's paths
// and error messages. Writing runs from writeSetFile through setFileText to the platform's
// replaceFile. Line ends are not kept on reading, so text written back has CR LF throughout.
LineBuffer::LineBuffer(std::string_view text, std::size_t maxLines)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size() && m_lines.size() < maxLines; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        m_lines.emplace_back(text.substr(start, i - start));
        // CR LF is one line end, so its LF is skipped; "a\r\n\nb" gives "a", "" and "b".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Keeps a last line that has no line end; after a closing line end nothing is left, so "a\r\n"
    // is one line.
    if (start < text.size() && m_lines.size() < maxLines)
        m_lines.emplace_back(text.substr(start));
}

const std::string& LineBuffer::line(std::size_t index) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return index < m_lines.size() ? m_lines[index] : empty;
}

std::string setFolderFor(int subject, int grade)
{
    return std::string(SetsRoot) + PathSeparator + std::to_string(subject) + PathSeparator
        + std::to_string(grade);
}

std::string setFilePath(const std::string& setFolder, std::string_view fileName)
{
    return setFolder + PathSeparator + std::string(fileName);
}

FileOpenError fileOpenError(const std::string& fullPath, const std::string& reason)
{
    return FileOpenError("Cannot open file \"" + fullPath + "\". " + reason);
}

FileWriteError fileWriteError(const std::string& path, const std::string& reason)
{
    return FileWriteError("Faylni yozib bo'lmadi: \"" + path + "\". " + reason);
}

std::string setFileText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

void writeSetFile(const std::string& path, const std::vector<std::string>& lines)
{
    try {
        FileSystem::replaceFile(path, setFileText(lines));
    } catch (const FileSystem::WriteFailure& failure) {
        // Callers see only FileWriteError for a WriteFailure, with the path the platform reported.
        throw fileWriteError(failure.path, failure.reason);
    }
}

} // namespace krossword
