// The program folder of tickora-cli.
#include "app/cli/cliplatform.h"

#include "core/pathutils.h"

namespace tickora {

CliPlatform::CliPlatform()
{
    // The same rule as the designer's: <prefix>/share/tickora when installed, else the folder
    // the executable sits in.
    programFolder = InstalledProgramFolder();
}

} // namespace tickora
