#include "core/archivewriter.h"

#include <cstring>

namespace tickora {

ArchiveWriter::ArchiveWriter() : Archive(Mode::Storing)
{
    bytes.reserve(4096);
}

void ArchiveWriter::PutU16(std::uint16_t v)
{
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(v & 0xFF),
                               static_cast<std::uint8_t>(v >> 8)};
    bytes.insert(bytes.end(), b, b + 2);
}

void ArchiveWriter::PutU32(std::uint32_t v)
{
    const std::uint8_t b[4] = {
        static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
        static_cast<std::uint8_t>((v >> 16) & 0xFF), static_cast<std::uint8_t>(v >> 24)};
    bytes.insert(bytes.end(), b, b + 4);
}

void ArchiveWriter::Int(const char *, std::int32_t &value)
{
    PutU32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::Colour(const char *, Color &value)
{
    PutU32(value);
}

void ArchiveWriter::WriteInt(std::int32_t value)
{
    PutU32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::String(const char *, std::string &value)
{
    WriteString(value);
}

void ArchiveWriter::WriteString(const std::string &value)
{
    const std::size_t n = value.size();
    if (n < 0xFF) {
        bytes.push_back(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        bytes.push_back(0xFF);
        PutU16(static_cast<std::uint16_t>(n));
    } else {
        // Lengths past 32 bits cannot be framed; no text the designer edits comes near them.
        bytes.push_back(0xFF);
        PutU16(0xFFFF);
        const std::size_t framed = n > 0xFFFFFFFFu ? 0xFFFFFFFFu : n;
        PutU32(static_cast<std::uint32_t>(framed));
        bytes.insert(bytes.end(), value.begin(), value.begin() + framed);
        return;
    }
    bytes.insert(bytes.end(), value.begin(), value.end());
}

void ArchiveWriter::Date(const char *, OleDate &value)
{
    PutU32(static_cast<std::uint32_t>(value.status));
    std::uint64_t raw;
    static_assert(sizeof(raw) == sizeof(value.days), "double must be 64-bit");
    std::memcpy(&raw, &value.days, sizeof raw);
    PutU32(static_cast<std::uint32_t>(raw & 0xFFFFFFFFu));
    PutU32(static_cast<std::uint32_t>(raw >> 32));
}

} // namespace tickora
