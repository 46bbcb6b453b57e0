#pragma once
// Small value types shared by every layer: colour words and OLE Automation dates.

#include <cstdint>

namespace tickora {

// A colour word: red in the lowest byte, then green, then blue; the top byte is 0.
using Color = std::uint32_t;

constexpr Color MakeColor(int red, int green, int blue)
{
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Color c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Color c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Color c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// An OLE Automation date: status 0 valid, 1 invalid, 2 null; days since 30 December 1899, the
// fraction being the time of day.
struct OleDate {
    enum Status : std::int32_t { Valid = 0, Invalid = 1, Null = 2 };
    std::int32_t status = Valid;
    double days = 0.0;

    bool operator==(const OleDate &o) const { return status == o.status && days == o.days; }
    bool operator!=(const OleDate &o) const { return !(*this == o); }
};

} // namespace tickora
