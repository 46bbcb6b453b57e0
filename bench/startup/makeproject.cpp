// Writes a project with N headlines for the start-up and selection measurements:
//   tickora_make_project OUT.tkr N
#include "content/application.h"
#include "content/document.h"
#include "core/headlessplatform.h"
#include "core/settingsstore.h"
#include "resources/ids/commandids.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tickora_make_project OUT.tkr N\n");
        return 2;
    }
    tickora::HeadlessPlatform platform;
    tickora::MemorySettingsStore settings;
    tickora::Application app(platform, settings);
    app.InitInstance();
    tickora::Document doc(app);
    doc.OnNewDocument();
    const long count = std::strtol(argv[2], nullptr, 10);
    // Runs count minus one New commands, so N=5 runs four; a count of 0 or 1, or text that strtol
    // cannot read (giving 0), runs none.
    for (long i = 1; i < count; ++i) {
        // The root is selected again before each New, so every command starts from the same
        // selection whatever the last New left selected.
        doc.Tree().Select(doc.Tree().RootItem());
        doc.OnCommand(tickora::ID_EDIT_NEW);
    }
    std::string error;
    // A failed save prints the error text and exits with 1, while bad usage exits with 2.
    if (!doc.OnSaveDocument(argv[1], &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
