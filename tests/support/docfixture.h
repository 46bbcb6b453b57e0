#pragma once
// An application and its document on a scripted platform and in-memory settings, started the
// way the designer starts them (action kinds registered, keyword tables built) and holding a
// blank project.

#include "content/application.h"
#include "content/document.h"
#include "core/settingsstore.h"
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

struct AppDoc {
    AppDoc()
    {
        app.InitInstance();
        doc.OnNewDocument();
    }

    FakePlatform platform;
    MemorySettingsStore settings;
    Application app{platform, settings};
    Document doc{app};
};

class DocFixture : public ::testing::Test
{
protected:
    FakePlatform &platform() { return env.platform; }
    Application &app() { return env.app; }
    Document &doc() { return env.doc; }
    ItemTree &tree() { return env.doc.Tree(); }
    TreeItem *root() { return env.doc.Tree().RootItem(); }

    // Selects `item` and runs a document command as the menus would (refused when disabled).
    void Run(TreeItem *item, int command)
    {
        tree().Select(item);
        doc().OnCommand(command);
    }

    // Whether a document command is enabled with `item` selected.
    bool Enabled(TreeItem *item, int command)
    {
        tree().Select(item);
        return doc().IsCommandEnabled(command);
    }

    AppDoc env;
};

// The path of a file in tests/data.
inline std::string TestDataPath(const std::string &name)
{
    return std::string(TICKORA_TEST_DATA) + "/" + name;
}

} // namespace tickora
