#pragma once
// An archive that writes a node layout as project-file bytes: into memory, or, given a sink,
// handed on in pieces of a fixed size so that a large project is never held whole.

#include "core/archive.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tickora {

class ArchiveWriter : public Archive
{
public:
    // Takes the next piece of the file; false stops the writing (the archive fails).
    using Sink = std::function<bool(const std::uint8_t *data, std::size_t size)>;

    ArchiveWriter();
    explicit ArchiveWriter(Sink sink);

    void Int(const char *key, std::int32_t &value) override;
    void Colour(const char *key, Color &value) override;
    using Archive::String; // a node's name too
    void String(const char *key, std::string &value) override;
    void String(const char *key, ArenaText &value) override;
    void Date(const char *key, OleDate &value) override;

    // Convenience forms for values that are not fields (header strings, counts, kind codes).
    void WriteInt(std::int32_t value) { PutU32(static_cast<std::uint32_t>(value)); }
    void WriteString(std::string_view value);

    // Hands what is still held to the sink. False when the sink refused a piece.
    bool Finish();

    const std::vector<std::uint8_t> &Bytes() const { return bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }

private:
    // Room for `n` more bytes at the end; returns where they go.
    std::uint8_t *Grow(std::size_t n)
    {
        if (sink && bytes.size() >= kPiece)
            Drain();
        const std::size_t at = bytes.size();
        bytes.resize(at + n);
        return bytes.data() + at;
    }
    void Drain();
    void PutU16(std::uint16_t v)
    {
        std::uint8_t *p = Grow(2);
        p[0] = static_cast<std::uint8_t>(v & 0xFF);
        p[1] = static_cast<std::uint8_t>(v >> 8);
    }
    void PutU32(std::uint32_t v)
    {
        std::uint8_t *p = Grow(4);
        p[0] = static_cast<std::uint8_t>(v & 0xFF);
        p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        p[2] = static_cast<std::uint8_t>((v >> 16) & 0xFF);
        p[3] = static_cast<std::uint8_t>(v >> 24);
    }
    void PutBytes(const char *data, std::size_t n)
    {
        if (sink && n >= kPiece)
            PutLarge(data, n);
        else if (n)
            std::memcpy(Grow(n), data, n);
    }
    // Hands a text of a piece or more to the sink as it is, after what is held: copied into the
    // buffer first, a huge text would be in memory twice.
    void PutLarge(const char *data, std::size_t n);

    static constexpr std::size_t kPiece = std::size_t(1) << 20;
    std::vector<std::uint8_t> bytes;
    Sink sink;
};

} // namespace tickora
