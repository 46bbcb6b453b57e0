// Lighter and darker shades: each channel moves on its own and stops at 0 and 255.
#include "core/colorutils.h"

#include <gtest/gtest.h>

#include <climits>

namespace tickora {
namespace {

// Each case lightens and darkens one colour by the same amount, moving red, green and blue
// separately and clamping each to 0..255. For example, 0x807060 by 16 gives 0x908070 and 0x706050.
// INT_MAX and INT_MIN clamp instead of wrapping, and a negative amount turns each shade the other
// way.
TEST(ColorUtilsTest, ChannelsMoveIndependentlyAndClamp)
{
    struct Case {
        Color colour;
        int amount;
        Color lighter;
        Color darker;
    };
    const Case cases[] = {
        {0x88BD88, 200, 0xFFFFFF, 0x000000},     {0x102030, 200, 0xD8E8F8, 0x000000},
        {0xFFFFFF, 255, 0xFFFFFF, 0x000000},     {0x000000, 255, 0xFFFFFF, 0x000000},
        {0x123456, 0, 0x123456, 0x123456},       {0x807060, 16, 0x908070, 0x706050},
        {0x010203, 1, 0x020304, 0x000102},       {0x808080, INT_MAX, 0xFFFFFF, 0x000000},
        {0x808080, INT_MIN, 0x000000, 0xFFFFFF},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LightenColor(c.colour, c.amount), c.lighter) << std::hex << c.colour;
        EXPECT_EQ(DarkenColor(c.colour, c.amount), c.darker) << std::hex << c.colour;
    }
    // Bits above 0xFFFFFF are dropped before the channels move, so 0xFF000010 lightened by 1
    // becomes 0x010111.
    EXPECT_EQ(LightenColor(0xFF000010u, 1), 0x010111u) << "the top byte is always 0";
}

} // namespace
} // namespace tickora
