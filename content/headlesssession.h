#pragma once
// An application and its document without a window or stored settings: how the benchmarks, the
// fuzzer and the tests run the core. Every question is answered with its default and settings
// stay in memory.

#include "content/application.h"
#include "content/document.h"
#include "core/headlessplatform.h"
#include "core/settingsstore.h"

#include <memory>

namespace tickora {

struct HeadlessSession {
    HeadlessPlatform platform;
    MemorySettingsStore settings;
    Application app{platform, settings};
    std::unique_ptr<Document> doc;

    HeadlessSession()
    {
        app.InitInstance();
        doc = std::make_unique<Document>(app);
        app.document = doc.get();
    }
    ~HeadlessSession()
    {
        app.document = nullptr;
        doc.reset();
    }
    HeadlessSession(const HeadlessSession &) = delete;
    HeadlessSession &operator=(const HeadlessSession &) = delete;
};

} // namespace tickora
