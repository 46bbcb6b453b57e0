#include "core/colorutils.h"

namespace tickora {

namespace {

// Widened so that no amount, however large, can overflow.
Color Shift(Color color, long long delta)
{
    auto shifted = [delta](int c) {
        const long long v = c + delta;
        return static_cast<int>(v < 0 ? 0 : (v > 255 ? 255 : v));
    };
    return MakeColor(shifted(RedOf(color)), shifted(GreenOf(color)), shifted(BlueOf(color)));
}

} // namespace

Color LightenColor(Color color, int amount)
{
    return Shift(color, amount);
}

Color DarkenColor(Color color, int amount)
{
    return Shift(color, -static_cast<long long>(amount));
}

} // namespace tickora
