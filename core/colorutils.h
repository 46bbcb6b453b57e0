#pragma once
// Lighter and darker shades of a colour word, for borders derived from a background colour.

#include "core/types.h"

namespace tickora {

// Each of red, green and blue raised by `amount`, capped at 255.
Color LightenColor(Color color, int amount);
// Each of red, green and blue lowered by `amount`, floored at 0.
Color DarkenColor(Color color, int amount);

} // namespace tickora
