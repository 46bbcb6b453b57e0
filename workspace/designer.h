#pragma once
// The designer's start-up and shutdown in the order the product asks for: splash, settings,
// the project named on the command line or a blank one, the main window with its saved
// placement, the help index, dropped files; at exit the settings are written back.

namespace tickora {

int RunDesigner(int argc, char **argv);

} // namespace tickora
