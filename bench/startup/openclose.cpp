// Opening and closing a large project in the designer: the file read into the tree, the outline
// and the Properties pane brought up to date, events handled; closing empties the document
// (File > New) with the window following. Both should stay well under a second at 100,000
// headlines.
#include "bench/files/bigproject.h"
#include "content/application.h"
#include "content/document.h"
#include "core/headlessplatform.h"
#include "core/replacefile.h"
#include "core/settingsstore.h"
#include "workspace/frame/mainwindow.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tickora;

// Times the opening, or with `close` the closing, of the project each round.
void OpenAndClose(benchmark::State &state, bool close)
{
    HeadlessPlatform platform;
    MemorySettingsStore settings;
    Application app(platform, settings);
    app.InitInstance();
    Document doc(app);
    doc.OnNewDocument();
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("big.tkr")).toStdString();
    {
        const std::vector<std::uint8_t> bytes = MakeHeadlinesProject(doc, state.range(0));
        std::string error;
        if (!ReplaceFile(path, bytes.data(), bytes.size(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    FrameOptions options;
    options.browser = false;
    MainWindow frame(app, doc, platform, options);
    frame.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (close)
            state.PauseTiming();
        std::string error;
        if (!doc.OnOpenDocument(path, &error))
            state.SkipWithError(error.c_str());
        QApplication::processEvents();
        if (close)
            state.ResumeTiming();
        else
            state.PauseTiming();
        doc.OnNewDocument();
        QApplication::processEvents();
        if (!close)
            state.ResumeTiming();
    }
    state.counters["headlines"] = static_cast<double>(state.range(0));
}
void Open(benchmark::State &state)
{
    OpenAndClose(state, false);
}
void Close(benchmark::State &state)
{
    OpenAndClose(state, true);
}
BENCHMARK(Open)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Close)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
