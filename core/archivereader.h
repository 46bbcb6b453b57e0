#pragma once
// An archive that reads a node layout from project-file bytes. It never reads past its bytes
// and never allocates more than the bytes left warrant; after the first failure every read
// yields a default value and Ok() stays false.

#include "core/archive.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

class ArchiveReader : public Archive
{
public:
    // The bytes are not copied: they must outlive the reader.
    ArchiveReader(const std::uint8_t *data, std::size_t size);
    explicit ArchiveReader(const std::vector<std::uint8_t> &bytes);

    void Int(const char *key, std::int32_t &value) override;
    void Colour(const char *key, Color &value) override;
    void String(const char *key, std::string &value) override;
    void Date(const char *key, OleDate &value) override;

    std::int32_t ReadInt();
    std::string ReadString();

    std::size_t Remaining() const { return size - pos; }
    std::size_t Position() const { return pos; }

private:
    // The common case (enough bytes left) stays inline; the failure path is out of line.
    bool Need(std::size_t n, const char *what)
    {
        if (Ok() && n <= size - pos)
            return true;
        return NeedFailed(what);
    }
    bool NeedFailed(const char *what);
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

    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos = 0;
};

// How many bytes AppendUtf8FromUtf16 appends for the same text.
std::size_t Utf8LengthOfUtf16(const std::uint8_t *utf16le, std::size_t units);
// Appends the UTF-8 form of UTF-16LE text; unpaired surrogates become U+FFFD.
void AppendUtf8FromUtf16(std::string &out, const std::uint8_t *utf16le, std::size_t units);

} // namespace tickora
