/*
 * Writes each field as little-endian bytes into `bytes`; with a sink, Grow hands the buffer on
 * once it reaches kPiece, texts of a piece or more go straight to the sink, and Finish must be
 * called to hand on the rest. After a refused piece the archive stays failed.
 */
#include "core/archivewriter.h"

namespace tickora {

ArchiveWriter::ArchiveWriter() : Archive(Mode::Storing)
{
    bytes.reserve(4096);
}

ArchiveWriter::ArchiveWriter(Sink s) : Archive(Mode::Storing), sink(std::move(s))
{
    // A piece is handed on once it is full, so one buffer of a little more serves throughout.
    bytes.reserve(kPiece + 4096);
}

void ArchiveWriter::Drain()
{
    // Once failed, the sink is not called again, but the buffer is still cleared so it stops
    // growing.
    if (Ok() && !sink(bytes.data(), bytes.size()))
        Fail("the file could not be written");
    bytes.clear();
}

void ArchiveWriter::PutLarge(const char *data, std::size_t n)
{
    // The held bytes go first so the file keeps its order.
    Drain();
    if (Ok() && !sink(reinterpret_cast<const std::uint8_t *>(data), n))
        Fail("the file could not be written");
}

bool ArchiveWriter::Finish()
{
    // Without a sink the bytes stay for Bytes or TakeBytes.
    if (sink && !bytes.empty())
        Drain();
    return Ok();
}

void ArchiveWriter::Int(const char *, std::int32_t &value)
{
    PutU32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::Colour(const char *, Color &value)
{
    PutU32(value);
}

void ArchiveWriter::String(const char *, std::string &value)
{
    WriteString(value);
}

void ArchiveWriter::String(const char *, ArenaText &value)
{
    WriteString(value.view());
}

void ArchiveWriter::WriteString(std::string_view value)
{
    const std::size_t n = value.size();
    // 0xFFFE is skipped as a 16-bit length because the reader takes it as the wide marker; e.g.
    // 300 is written FF 2C 01.
    if (n < 0xFF) {
        *Grow(1) = static_cast<std::uint8_t>(n);
    } else if (n < 0xFFFE) {
        *Grow(1) = 0xFF;
        PutU16(static_cast<std::uint16_t>(n));
    } else {
        // Lengths past 32 bits cannot be framed; no text the designer edits comes near them.
        *Grow(1) = 0xFF;
        PutU16(0xFFFF);
        const std::size_t framed = n > 0xFFFFFFFFu ? 0xFFFFFFFFu : n;
        PutU32(static_cast<std::uint32_t>(framed));
        PutBytes(value.data(), framed);
        return;
    }
    PutBytes(value.data(), n);
}

void ArchiveWriter::Date(const char *, OleDate &value)
{
    PutU32(static_cast<std::uint32_t>(value.status));
    std::uint64_t raw;
    static_assert(sizeof(raw) == sizeof(value.days), "double must be 64-bit");
    // The double's bits are copied unchanged, low word first, as the reader rebuilds them.
    std::memcpy(&raw, &value.days, sizeof raw);
    PutU32(static_cast<std::uint32_t>(raw & 0xFFFFFFFFu));
    PutU32(static_cast<std::uint32_t>(raw >> 32));
}

} // namespace tickora
