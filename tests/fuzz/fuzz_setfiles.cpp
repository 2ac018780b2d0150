// The line reader on any bytes: lines hold no line ends and give the text back, a line limit only cuts
// the tail, and a file on disk reads exactly as the same bytes in memory.
#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "crossword/SetFiles.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

using namespace krossword;

namespace {

// CR LF and a lone CR both become LF, the one line end left.
std::string withLineFeeds(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LineBuffer lines(text);

    std::string joined;
    for (std::size_t i = 0; i < lines.lineCount(); ++i) {
        const std::string& line = lines.line(i);
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        if (i > 0)
            joined += '\n';
        joined += line;
    }
    const std::string expected = withLineFeeds(text);
    if (!expected.empty() && expected.back() == '\n')
        joined += '\n';
    FUZZ_CHECK(joined == expected);
    FUZZ_CHECK(lines.line(lines.lineCount()).empty());
    FUZZ_CHECK(lines.line(SIZE_MAX).empty());

    const std::size_t limit = size > 0 ? data[0] % 32 : 0;
    const LineBuffer cut(text, limit);
    FUZZ_CHECK(cut.lineCount() == std::min(limit, lines.lineCount()));
    for (std::size_t i = 0; i < limit + 1; ++i)
        FUZZ_CHECK(cut.line(i) == (i < limit ? lines.line(i) : std::string()));

    const std::string path = scratchFolder("fuzz_setfiles") + "/krs1.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    const LineBuffer read = loadLines(path, limit);
    FUZZ_CHECK(read.lineCount() == cut.lineCount());
    for (std::size_t i = 0; i < read.lineCount(); ++i)
        FUZZ_CHECK(read.line(i) == cut.line(i));
    return 0;
}
