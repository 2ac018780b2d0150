// Windows-1252 bytes and Unicode text through one table of the bytes 0x80..0x9F, where the code page
// departs from Latin-1.
#include "CodePage.h"

#include <array>

namespace {
// Unicode of the bytes 0x80..0x9F; the five bytes the code page leaves undefined keep their own C1 code point.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

constexpr char16_t unicodeOf(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte);
}
} // namespace

namespace CodePage {
QString toUnicode(std::string_view bytes)
{
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(unicodeOf(static_cast<unsigned char>(byte)));
    return text;
}

std::optional<unsigned char> fromTyped(QChar typed)
{
    const char16_t code = typed.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<unsigned char>(code);
    if (code == 0x02BB || code == 0x02BC)
        return static_cast<unsigned char>('\'');
    // A C1 control is no typed character, also where the table keeps one for an undefined byte.
    if (code < 0xA0)
        return std::nullopt;
    for (unsigned index = 0; index < HighControls.size(); ++index)
        if (HighControls[index] == code)
            return static_cast<unsigned char>(0x80 + index);
    return std::nullopt;
}

std::optional<unsigned char> letterFromTyped(QChar typed)
{
    // No word of a set holds a typographic quote: the bytes 0x91 and 0x92 would never match an answer.
    if (typed == QChar(0x2018) || typed == QChar(0x2019))
        return static_cast<unsigned char>('\'');
    return fromTyped(typed);
}
} // namespace CodePage
