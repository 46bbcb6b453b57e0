#pragma once
// An archive that writes a node layout as project-file bytes.

#include "core/archive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

class ArchiveWriter : public Archive
{
public:
    ArchiveWriter();

    void Int(const char *key, std::int32_t &value) override;
    void Colour(const char *key, Color &value) override;
    void String(const char *key, std::string &value) override;
    void Date(const char *key, OleDate &value) override;

    // Convenience forms for values that are not fields (header strings, counts, kind codes).
    void WriteInt(std::int32_t value);
    void WriteString(const std::string &value);

    const std::vector<std::uint8_t> &Bytes() const { return bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }

private:
    void PutU16(std::uint16_t v);
    void PutU32(std::uint32_t v);
    std::vector<std::uint8_t> bytes;
};

} // namespace tickora
