// Selecting a headline in the designer (commit of the open pages, label refresh, building the
// headline's tab view) in a small and a large project; the two should differ by little.
#include "content/application.h"
#include "content/document.h"
#include "content/nodekinds.h"
#include "core/headlessplatform.h"
#include "core/settingsstore.h"
#include "resources/ids/commandids.h"
#include "workspace/frame/mainwindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tickora;

void SelectHeadline(benchmark::State &state)
{
    HeadlessPlatform platform;
    MemorySettingsStore settings;
    Application app(platform, settings);
    app.InitInstance();
    Document doc(app);
    doc.OnNewDocument();
    // Added in one go at the end of the root, as a file load does.
    TreeItem *root = doc.Tree().RootItem();
    for (long i = 1; i < state.range(0); ++i) {
        std::unique_ptr<Node> node = doc.CreateObject(root->GetNode(), KindHeadline);
        node.release()->InsertIntoTree(&doc, true, root, ItemTree::Last);
    }
    FrameOptions options;
    options.browser = false;
    MainWindow frame(app, doc, platform, options);
    frame.show();
    QApplication::processEvents();
    TreeItem *a = root->Child(0);
    TreeItem *b = root->Child(static_cast<int>(state.range(0) / 2));
    bool flip = false;
    for (auto _ : state) {
        doc.Tree().Select(flip ? a : b);
        flip = !flip;
    }
    state.counters["headlines"] = static_cast<double>(root->ChildCount());
}
BENCHMARK(SelectHeadline)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
