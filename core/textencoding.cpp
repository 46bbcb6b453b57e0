/*
 * Converts text bytes to UTF-8 for display. Bytes that already form valid UTF-8 pass through
 * unchanged; anything else is read as Windows-1252, one byte per character, and re-encoded.
 * IsValidUtf8 decides which path is taken, and the conversion maps each byte to a code point,
 * using the table for 0x80 to 0x9F, before AppendUtf8 encodes it.
 */
#include "core/textencoding.h"

#include <cstdint>

namespace tickora {

namespace {

// This emits at most three bytes, so it is correct only below U+10000, which holds for every
// Windows-1252 code point. For example, 0xE9 gives 0xC3 0xA9.
void AppendUtf8(std::string &out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// 0x80 to 0x9F of Windows-1252.
const std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

bool IsValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // This is true when fewer than `extra` bytes follow the lead byte. For example, a lone
        // 0xC3 at the end gives n - i = 1 and extra = 1, so the text is rejected.
        if (n - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

void AppendWindows1252AsUtf8(std::string &out, unsigned char c)
{
    // Bytes below 0x80 and from 0xA0 to 0xFF equal their code points, so only the 0x80 to 0x9F
    // range needs the table.
    if (c >= 0x80 && c < 0xA0)
        AppendUtf8(out, kCp1252High[c - 0x80]);
    else
        AppendUtf8(out, c);
}

std::string Windows1252ToUtf8(const std::string &bytes)
{
    std::string out;
    // This is an estimate, not a bound: table entries above 0x7FF take three bytes each.
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes)
        AppendWindows1252AsUtf8(out, static_cast<unsigned char>(ch));
    return out;
}

std::string DisplayText(const std::string &bytes)
{
    // Text that validates as UTF-8 is always taken as UTF-8, and pure ASCII comes out unchanged on
    // either path.
    return IsValidUtf8(bytes) ? bytes : Windows1252ToUtf8(bytes);
}

} // namespace tickora
