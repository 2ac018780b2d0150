// A small strict reader of a flat JSON object of strings and integers.
#include "FlatJson.h"

namespace krossword {

namespace {

// Reads from left to right with one position, m_at, which each method moves past what it accepts.
// Nothing backtracks after a failure: the position may then stand in the middle of a token, so a
// failure has to end the whole read, as object() does.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    std::optional<FlatJsonObject> object()
    {
        FlatJsonObject members;
        space();
        if (!take('{'))
            return std::nullopt;
        space();
        // The empty object is settled here, so inside the loop a name is required each time. That
        // is why {"a":1,} is refused: after the comma string() finds a brace instead of a quote.
        if (!take('}')) {
            for (;;) {
                space();
                std::optional<std::string> name = string();
                space();
                if (!name || !take(':'))
                    return std::nullopt;
                space();
                std::optional<FlatJsonValue> value = this->value();
                // emplace does not replace an existing name, so {"a":1,"a":2} refuses the whole
                // object instead of letting one of the values win.
                if (!value || !members.emplace(std::move(*name), std::move(*value)).second)
                    return std::nullopt;
                space();
                if (take('}'))
                    break;
                if (!take(','))
                    return std::nullopt;
            }
        }
        space();
        if (m_at != m_text.size())
            return std::nullopt;
        return members;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    // The end reads as a zero byte, which matches no character the callers look for; a real zero
    // byte in the text looks the same, so the end is told by atEnd().
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    bool take(char c)
    {
        if (atEnd() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    void space()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }

    // The first byte decides: a quote begins a string, anything else goes to integer(), where
    // true, null or a nested bracket fails for want of digits.
    std::optional<FlatJsonValue> value()
    {
        if (peek() == '"') {
            std::optional<std::string> text = string();
            if (!text)
                return std::nullopt;
            return FlatJsonValue(std::move(*text));
        }
        return integer();
    }

    // "-"? digits, without a leading zero, a fraction or an exponent.
    std::optional<FlatJsonValue> integer()
    {
        const bool negative = take('-');
        const std::size_t first = m_at;
        long long number = 0;
        while (!atEnd() && peek() >= '0' && peek() <= '9') {
            // Reached at a sixteenth digit. Fifteen digits stay far inside long long, so neither
            // the multiplication nor the later negation can overflow.
            if (m_at - first >= 15)
                return std::nullopt;
            number = number * 10 + (peek() - '0');
            ++m_at;
        }
        const std::size_t digits = m_at - first;
        // A lone "-" has no digits and "07" a leading zero; "0" passes, and "-0" gives plain 0.
        if (digits == 0 || (digits > 1 && m_text[first] == '0'))
            return std::nullopt;
        // Other leftovers, such as the x of 12x, are stopped by object(), which wants a comma or
        // the closing brace next.
        if (peek() == '.' || peek() == 'e' || peek() == 'E')
            return std::nullopt;
        return FlatJsonValue(negative ? -number : number);
    }

    std::optional<unsigned> hex4()
    {
        // m_at never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (m_text.size() - m_at < 4)
            return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_at++];
            // Each digit takes four bits, the highest first: "00e9" ends as 0xE9.
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= unsigned(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return value;
    }

    // "\uD83D\uDE00": a character past U+FFFF as its two halves; a half alone is no character.
    bool escapedCharacter(std::string& out)
    {
        const std::optional<unsigned> first = hex4();
        if (!first || (*first >= 0xDC00 && *first <= 0xDFFF))
            return false;
        if (*first < 0xD800 || *first > 0xDBFF) {
            appendUtf8(out, *first);
            return true;
        }
        if (!take('\\') || !take('u'))
            return false;
        const std::optional<unsigned> second = hex4();
        if (!second || *second < 0xDC00 || *second > 0xDFFF)
            return false;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        appendUtf8(out, 0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00));
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes, copied as it is.
    bool utf8Sequence(std::string& out)
    {
        const auto lead = static_cast<unsigned char>(m_text[m_at]);
        // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms,
        // and from 0xF5 on the code would pass U+10FFFF; they all get length 0.
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
            : lead >= 0xF0 && lead <= 0xF4                      ? 4
                                                                : 0;
        if (length == 0 || m_text.size() - m_at < length)
            return false;
        unsigned code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(m_text[m_at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const unsigned least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        // The lead byte alone does not rule out everything: E0 80 AF decodes to 0x2F, below the
        // least for three bytes, and F4 90 80 80 to 0x110000.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        out.append(m_text.substr(m_at, length));
        m_at += length;
        return true;
    }

    // Returns the text between the quotes with its escapes decoded, or nothing if the closing
    // quote is missing.
    std::optional<std::string> string()
    {
        if (!take('"'))
            return std::nullopt;
        std::string out;
        for (;;) {
            if (atEnd())
                return std::nullopt;
            // Unsigned, because where char is signed a byte from 0x80 up would be negative and be
            // taken for a control character below.
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                ++m_at;
                return out;
            }
            if (c < 0x20)
                return std::nullopt;
            if (c >= 0x80) {
                if (!utf8Sequence(out))
                    return std::nullopt;
                // utf8Sequence() has already moved m_at past the character.
                continue;
            }
            ++m_at;
            if (c != '\\') {
                out += char(c);
                continue;
            }
            if (atEnd())
                return std::nullopt;
            switch (m_text[m_at++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u':
                if (!escapedCharacter(out))
                    return std::nullopt;
                break;
            default: return std::nullopt;
            }
        }
    }

    // Only a view: the caller's bytes must outlive the Reader, which readFlatJsonObject() keeps
    // for a single call.
    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

std::optional<FlatJsonObject> readFlatJsonObject(std::string_view json)
{
    return Reader(json).object();
}

// The size of the code picks one to four bytes: 0x45E becomes D1 9E and 0x1F600 becomes F0 9F 98
// 80. Surrogates and codes past 0x10FFFF are not checked here, so the caller must exclude them, as
// escapedCharacter() does.
void appendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | (code >> 18));
        text += char(0x80 | ((code >> 12) & 0x3F));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

} // namespace krossword
