#include "core/archivereader.h"

#include <algorithm>
#include <cstring>

namespace tickora {

namespace {

void PutCodePoint(std::string &out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::size_t Utf8LengthOfUtf16(const std::uint8_t *p, std::size_t units)
{
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint32_t u = static_cast<std::uint32_t>(p[2 * i] | (p[2 * i + 1] << 8));
        if (u < 0x80) {
            bytes += 1;
        } else if (u < 0x800) {
            bytes += 2;
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const std::uint32_t low = static_cast<std::uint32_t>(p[2 * i + 2]
                                                                 | (p[2 * i + 3] << 8));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                bytes += 4;
                ++i;
            } else {
                bytes += 3; // U+FFFD
            }
        } else {
            bytes += 3; // the rest of the plane, and U+FFFD for an unpaired surrogate
        }
    }
    return bytes;
}

void AppendUtf8FromUtf16(std::string &out, const std::uint8_t *p, std::size_t units)
{
    auto unit = [p](std::size_t i) {
        return static_cast<std::uint32_t>(p[2 * i] | (p[2 * i + 1] << 8));
    };
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const std::uint32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                PutCodePoint(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        PutCodePoint(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
    }
}

namespace {
// The window of a reader that reads from a source: large enough that refilling it costs little
// next to the reading of what it holds, small beside any file worth streaming.
constexpr std::size_t kWindowBytes = std::size_t(256) << 10;
} // namespace

ArchiveReader::ArchiveReader(const std::uint8_t *d, std::size_t n)
    : Archive(Mode::Loading), data(d), size(d ? n : 0), total(size)
{
}

ArchiveReader::ArchiveReader(const std::vector<std::uint8_t> &bytes)
    : ArchiveReader(bytes.data(), bytes.size())
{
}

ArchiveReader::ArchiveReader(Source s, std::size_t n)
    : Archive(Mode::Loading), data(nullptr), size(0), total(n), source(std::move(s))
{
    if (!source)
        total = 0;
    window.resize(std::min(total, kWindowBytes));
    data = window.data();
}

bool ArchiveReader::NeedMore(std::size_t n, const char *what)
{
    if (!Ok())
        return false;
    if (source && n <= window.size() && n <= Remaining() && Refill(n))
        return true;
    Fail(std::string("the file ends inside ") + what + " at byte " + std::to_string(Position()));
    offset = total - size;
    pos = size;
    return false;
}

bool ArchiveReader::Refill(std::size_t n)
{
    const std::size_t have = size - pos;
    if (have > 0 && pos > 0)
        std::memmove(window.data(), window.data() + pos, have);
    offset += pos;
    pos = 0;
    size = have;
    while (size < n) {
        const std::size_t want = std::min(window.size() - size, total - (offset + size));
        const std::size_t got = want > 0 ? source(window.data() + size, want) : 0;
        if (got == 0)
            return false;
        size += got;
    }
    return true;
}

bool ArchiveReader::ReadBytes(std::uint8_t *out, std::size_t count)
{
    const std::size_t atHand = std::min(count, size - pos);
    if (atHand > 0)
        std::memcpy(out, data + pos, atHand);
    pos += atHand;
    if (atHand == count)
        return true;
    // The window is used up: what follows goes straight from the source into `out`.
    offset += size;
    pos = size = 0;
    for (std::size_t done = atHand; done < count;) {
        const std::size_t got = source ? source(out + done, count - done) : 0;
        if (got == 0)
            return false;
        done += got;
        offset += got;
    }
    return true;
}

std::int32_t ArchiveReader::ReadInt()
{
    if (!Need(4, "a number"))
        return 0;
    return static_cast<std::int32_t>(GetU32());
}

void ArchiveReader::ReadIntField(const char *, std::int32_t &value)
{
    const std::int32_t v = ReadInt();
    if (Ok())
        value = v;
}

void ArchiveReader::ReadColourField(const char *, Color &value)
{
    if (!Need(4, "a colour"))
        return;
    value = GetU32();
}

void ArchiveReader::Date(const char *, OleDate &value)
{
    if (!Need(12, "a date"))
        return;
    value.status = static_cast<std::int32_t>(GetU32());
    std::uint64_t raw = GetU32();
    raw |= static_cast<std::uint64_t>(GetU32()) << 32;
    std::memcpy(&value.days, &raw, sizeof raw);
}

bool ArchiveReader::ReadLength(std::uint64_t &length, const char *what, bool *wide)
{
    if (!Need(1, what))
        return false;
    length = data[pos++];
    if (length < 0xFF)
        return true;
    if (!Need(2, what))
        return false;
    length = GetU16();
    if (length == 0xFFFE && wide) {
        // The wide marker: a second prefix follows that counts UTF-16 units.
        *wide = true;
        return ReadLength(length, what, nullptr);
    }
    if (length < 0xFFFF)
        return true;
    if (!Need(4, what))
        return false;
    length = GetU32();
    return true;
}

void ArchiveReader::String(const char *, std::string &value)
{
    // Read straight into the field: it keeps its buffer when the text fits, and a failed read
    // leaves it as it was.
    std::size_t length = 0;
    bool wide = false;
    if (!ReadText(length, wide))
        return;
    TakeText(value, length, wide);
}

void ArchiveReader::ReadTextField(const char *, ArenaText &value)
{
    std::size_t length = 0;
    bool wide = false;
    if (!ReadText(length, wide))
        return;
    if (!wide && length <= ArenaText::kArenaMax) {
        // A short text is copied from the window to where it is kept (ReadText checked its
        // length against the whole, so only a reader with a source needs a refill, and the
        // window holds it).
        if (length > size - pos && !Refill(length)) {
            Fail("the file ends inside a text at byte " + std::to_string(Position()));
            offset = total - size;
            pos = size;
            return;
        }
        value.Read(std::string_view(reinterpret_cast<const char *>(data + pos), length));
        pos += length;
        return;
    }
    // A long or wide text is read whole first, so a read that fails leaves the field as it was.
    std::string text;
    TakeText(text, length, wide);
    if (Ok())
        value.Read(std::move(text));
}

std::string ArchiveReader::ReadString()
{
    std::string s;
    std::size_t length = 0;
    bool wide = false;
    if (ReadText(length, wide))
        TakeText(s, length, wide);
    return s;
}

bool ArchiveReader::ReadText(std::size_t &length, bool &wide)
{
    std::uint64_t n = 0;
    if (!ReadLength(n, "a text length", &wide))
        return false;
    const std::uint64_t byteCount = wide ? n * 2 : n;
    if (byteCount > Remaining()) {
        Fail("a text of " + std::to_string(n) + (wide ? " characters" : " bytes")
             + " runs past the end of the file at byte " + std::to_string(Position()));
        offset = total - size;
        pos = size;
        return false;
    }
    length = static_cast<std::size_t>(n);
    return true;
}

namespace {
// What a string holds without a buffer of its own.
const std::size_t kInlineCapacity = std::string().capacity();
} // namespace

void ArchiveReader::TakeText(std::string &out, std::size_t length, bool wide)
{
    const std::size_t bytes = wide ? 2 * length : length;
    if (bytes > size - pos) {
        // Only a reader with a source gets here (ReadText checked the length against the
        // whole): a text that fits the window is brought into it, a longer one is read past it.
        const bool read = bytes <= window.size() ? Refill(bytes) : TakeLongText(out, length, wide);
        if (!read) {
            Fail("the file ends inside a text at byte " + std::to_string(Position()));
            offset = total - size;
            pos = size;
        }
        if (!read || bytes > window.size())
            return;
    }
    if (wide) {
        out.clear();
        // The exact room: a text of many megabytes would otherwise grow by doubling, holding
        // its old and new buffers at once.
        out.reserve(Utf8LengthOfUtf16(data + pos, length));
        AppendUtf8FromUtf16(out, data + pos, length);
        pos += 2 * length;
    } else if (length <= kInlineCapacity && out.capacity() > kInlineCapacity) {
        // A short text fits in the string itself: the field's old buffer goes back.
        std::string(reinterpret_cast<const char *>(data + pos), length).swap(out);
        pos += length;
    } else {
        out.assign(reinterpret_cast<const char *>(data + pos), length);
        pos += length;
    }
}

bool ArchiveReader::TakeLongText(std::string &out, std::size_t length, bool wide)
{
    // Read whole before `out` changes, so a read that fails leaves it as it was.
    if (!wide) {
        std::string text(length, '\0');
        if (!ReadBytes(reinterpret_cast<std::uint8_t *>(text.data()), length))
            return false;
        out.swap(text);
        return true;
    }
    std::vector<std::uint8_t> units(2 * length);
    if (!ReadBytes(units.data(), units.size()))
        return false;
    out.clear();
    out.shrink_to_fit();
    out.reserve(Utf8LengthOfUtf16(units.data(), length));
    AppendUtf8FromUtf16(out, units.data(), length);
    return true;
}

} // namespace tickora
