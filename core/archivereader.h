#pragma once
// An archive that reads a node layout from project-file bytes. It never reads past its bytes
// and never allocates more than the bytes left warrant; after the first failure every read
// yields a default value and Ok() stays false.

#include "core/archive.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tickora {

class ArchiveReader final : public Archive
{
public:
    // The bytes are not copied: they must outlive the reader.
    ArchiveReader(const std::uint8_t *data, std::size_t size);
    explicit ArchiveReader(const std::vector<std::uint8_t> &bytes);
    // Reads `size` bytes from `source` as they are needed, through a window of its own, so a
    // file is never held in memory whole: `source` fills up to the count of bytes it is given
    // and returns how many it filled (0 at the end or on an error). A source that ends early
    // fails the read as bytes missing from the end would.
    using Source = std::function<std::size_t(std::uint8_t *, std::size_t)>;
    ArchiveReader(Source source, std::size_t size);

    ArchiveReader *Reader() override { return this; }

    // The common cases (the bytes at hand, a text with a one-byte length) stay inline; the
    // rest, and every failure, take the general way.
    void Int(const char *key, std::int32_t &value) override
    {
        if (Ok() && size - pos >= 4) {
            value = static_cast<std::int32_t>(GetU32());
            return;
        }
        ReadIntField(key, value);
    }
    void Colour(const char *key, Color &value) override
    {
        if (Ok() && size - pos >= 4) {
            value = GetU32();
            return;
        }
        ReadColourField(key, value);
    }
    using Archive::String; // a node's name too
    void String(const char *key, std::string &value) override;
    void String(const char *key, ArenaText &value) override
    {
        if (Ok() && pos < size) {
            const std::size_t length = data[pos];
            if (length < 0xFF && length < size - pos) {
                value.Read(
                    std::string_view(reinterpret_cast<const char *>(data + pos + 1), length));
                pos += length + 1;
                return;
            }
        }
        ReadTextField(key, value);
    }
    void Date(const char *key, OleDate &value) override;

    std::int32_t ReadInt();
    std::string ReadString();

    std::size_t Remaining() const { return total - (offset + pos); }
    std::size_t Position() const { return offset + pos; }

private:
    void ReadIntField(const char *key, std::int32_t &value);
    void ReadColourField(const char *key, Color &value);
    void ReadTextField(const char *key, ArenaText &value);
    // The common case (enough bytes at hand) stays inline; refilling the window and the failure
    // path are out of line.
    bool Need(std::size_t n, const char *what)
    {
        if (Ok() && n <= size - pos)
            return true;
        return NeedMore(n, what);
    }
    bool NeedMore(std::size_t n, const char *what);
    // Moves the unread bytes to the front of the window and reads until `n` are at hand (n at
    // most the window's size); false when the source ends first.
    bool Refill(std::size_t n);
    // Reads `count` bytes straight from the unread part (the window's bytes first, then the
    // source) into `out`; false when the source ends first.
    bool ReadBytes(std::uint8_t *out, std::size_t count);
    std::uint16_t GetU16()
    {
        const std::uint16_t v = static_cast<std::uint16_t>(data[pos] | (data[pos + 1] << 8));
        pos += 2;
        return v;
    }
    std::uint32_t GetU32()
    {
        const std::uint32_t v = static_cast<std::uint32_t>(data[pos])
            | static_cast<std::uint32_t>(data[pos + 1]) << 8
            | static_cast<std::uint32_t>(data[pos + 2]) << 16
            | static_cast<std::uint32_t>(data[pos + 3]) << 24;
        pos += 4;
        return v;
    }
    bool ReadLength(std::uint64_t &length, const char *what, bool *wide);
    // A text's length prefix, checked against the bytes left (false, failed, when it runs past).
    bool ReadText(std::size_t &length, bool &wide);
    // The text whose prefix ReadText just read, into `out`.
    void TakeText(std::string &out, std::size_t length, bool wide);
    // TakeText's way for a text longer than the window.
    bool TakeLongText(std::string &out, std::size_t length, bool wide);

    const std::uint8_t *data; // the bytes at hand: all of them, or the window
    std::size_t size;         // how many bytes `data` holds
    std::size_t pos = 0;      // the next byte of `data`
    std::size_t offset = 0;   // where `data` begins in the whole
    std::size_t total;        // the size of the whole
    Source source;            // empty when `data` holds the whole
    std::vector<std::uint8_t> window;
};

// How many bytes AppendUtf8FromUtf16 appends for the same text.
std::size_t Utf8LengthOfUtf16(const std::uint8_t *utf16le, std::size_t units);
// Appends the UTF-8 form of UTF-16LE text; unpaired surrogates become U+FFFD.
void AppendUtf8FromUtf16(std::string &out, const std::uint8_t *utf16le, std::size_t units);

} // namespace tickora
