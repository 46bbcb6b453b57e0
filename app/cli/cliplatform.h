#pragma once
// The command-line tool's Platform: the headless one, with the program folder found from the
// executable's location.

#include "core/headlessplatform.h"

namespace tickora {

class CliPlatform : public HeadlessPlatform
{
public:
    CliPlatform();
};

} // namespace tickora
