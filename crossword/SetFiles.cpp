// The puzzle set files: set-folder paths, whole files split into lines, the file-open error; writing a file.
#include "SetFiles.h"

#include "Catalogue.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace krossword {

LineBuffer::LineBuffer(std::string_view text, std::size_t maxLines)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size() && m_lines.size() < maxLines; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        m_lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size() && m_lines.size() < maxLines)
        m_lines.emplace_back(text.substr(start));
}

const std::string& LineBuffer::line(std::size_t index) const
{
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

namespace {

[[noreturn]] void failToOpen(const std::string& relativePath, int error)
{
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(relativePath, ec);
    if (ec)
        full = relativePath;
    throw FileOpenError("Cannot open file \"" + full.string() + "\". " + std::strerror(error));
}

// Closes the descriptor on every way out, errors included.
struct Descriptor {
    int fd;
    ~Descriptor() { if (fd >= 0) ::close(fd); }
};

} // namespace

LineBuffer loadLines(const std::string& relativePath, std::size_t maxLines)
{
    // O_NONBLOCK: a FIFO in place of a set file must not hang the game while it waits for a writer.
    Descriptor file{::open(relativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        failToOpen(relativePath, errno);

    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        failToOpen(relativePath, errno);
    if (S_ISDIR(info.st_mode))
        failToOpen(relativePath, EISDIR);
    // Devices, FIFOs and sockets never end or may block: only a regular file is a set file.
    if (!S_ISREG(info.st_mode))
        failToOpen(relativePath, EINVAL);

    std::string text;
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size())
            text.resize(text.size() + 4096); // the file may have grown since fstat
        const ssize_t got = ::read(file.fd, text.data() + filled, text.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failToOpen(relativePath, errno);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return LineBuffer(text, maxLines);
}

std::string setFileText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

namespace {

[[noreturn]] void failToWrite(const std::string& path, int error)
{
    throw FileWriteError("Faylni yozib bo'lmadi: \"" + path + "\". " + std::strerror(error));
}

// The temporary file, removed again unless it was renamed into place.
struct TemporaryFile {
    std::string path;
    Descriptor file{-1};
    bool kept = false;
    ~TemporaryFile()
    {
        if (!kept && !path.empty())
            ::unlink(path.c_str());
    }
};

} // namespace

void writeSetFile(const std::string& path, const std::vector<std::string>& lines)
{
    const std::string text = setFileText(lines);
    const std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");

    TemporaryFile temporary;
    std::string pattern = (std::filesystem::path(folder) / ("." + target.filename().string() + ".XXXXXX")).string();
    temporary.file.fd = ::mkstemp(pattern.data());
    if (temporary.file.fd < 0)
        failToWrite(path, errno);
    temporary.path = pattern;

    // The new file gets the old one's permissions; a new file the ones the user's umask allows.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(temporary.file.fd, mode) != 0)
        failToWrite(path, errno);

    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::write(temporary.file.fd, text.data() + written, text.size() - written);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            failToWrite(path, errno);
        }
        written += static_cast<std::size_t>(put);
    }
    if (::fsync(temporary.file.fd) != 0)
        failToWrite(path, errno);
    const int fd = temporary.file.fd;
    temporary.file.fd = -1;
    if (::close(fd) != 0)
        failToWrite(path, errno);
    if (::rename(temporary.path.c_str(), path.c_str()) != 0)
        failToWrite(path, errno);
    temporary.kept = true;

    // The rename itself reaches the disk once the folder is flushed.
    Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.fd >= 0)
        ::fsync(directory.fd);
}

} // namespace krossword
