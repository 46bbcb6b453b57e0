// The live preview: the time from a change in a control (a new background colour picked in the
// project's Background page, not written back) to the first frame of the reloaded preview that
// shows the ticker with the change, in the real embedded browser, for a project of 100
// headlines. Also the time to the reloaded page's load end. The browser needs a display with GL:
// run it under Xvfb (bench/startup.sh does).
#include "content/application.h"
#include "content/document.h"
#include "content/nodekinds.h"
#include "content/objectproject.h"
#include "core/headlessplatform.h"
#include "core/pathutils.h"
#include "core/settingsstore.h"
#include "resources/ids/commandids.h"
#include "workspace/browser/infopane.h"
#include "workspace/frame/livepreview.h"
#include "workspace/frame/mainwindow.h"
#include "workspace/help/helpsystem.h"
#include "workspace/pages/colorwell.h"
#include "workspace/pages/pagetabs.h"
#include "workspace/pages/propertiespane.h"
#include "workspace/pages/propertypage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

using namespace tickora;

constexpr int kBackgroundTab = 2;
constexpr int kBackgroundColour = 2401;

// Spins the event loop until `done` says so or `limit` milliseconds pass.
template<class F> bool Until(F done, int limit = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Whether the view's current frame has a good area of the colour (the ticker's background).
bool Shows(QWebEngineView *view, QColor colour)
{
    const QImage image = view->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (image.pixelColor(x, y) == colour && ++count > 100)
                return true;
    return false;
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const std::size_t index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

void ChangeToReloadedTicker(benchmark::State &state)
{
    QTemporaryDir program;
    QFile::copy(QStringLiteral(TICKORA_PLAYER), program.filePath(QStringLiteral("Tickora.js")));
    HeadlessPlatform platform;
    platform.programFolder = program.path().toStdString() + "/";
    SetProgramFolder(platform.programFolder);
    InfoPane::SetModulePath(QStringLiteral(TICKORA_BROWSER_MODULE));
    MemorySettingsStore settings;
    Application app(platform, settings);
    app.InitInstance();
    Document doc(app);
    doc.OnNewDocument();
    TreeItem *root = doc.Tree().RootItem();
    for (long i = 1; i < state.range(0); ++i) {
        std::unique_ptr<Node> node = doc.CreateObject(root->GetNode(), KindHeadline);
        node.release()->InsertIntoTree(&doc, true, root, ItemTree::Last);
    }

    FrameOptions options;
    options.helpFolder = TICKORA_SOURCE_DIR "/help";
    MainWindow frame(app, doc, platform, options);
    frame.resize(1000, 700);
    frame.show();
    frame.resizeDocks({frame.Info()}, {600}, Qt::Horizontal);
    frame.activateWindow();
    doc.Tree().Select(root);
    QApplication::processEvents();
    auto *tabs = qobject_cast<PageTabs *>(frame.Properties()->CurrentView());
    if (!tabs) {
        state.SkipWithError("no project pages");
        return;
    }
    tabs->Tabs()->setCurrentIndex(kBackgroundTab);
    QApplication::processEvents();
    PropertyPage *page = tabs->Page(kBackgroundTab);
    auto *well = page ? dynamic_cast<ColorWell *>(page->Control(kBackgroundColour)) : nullptr;
    if (!well) {
        state.SkipWithError("no background colour on the page");
        return;
    }

    frame.Help().HelpIndex();
    auto *view = frame.Info()->findChild<QWebEngineView *>(QStringLiteral("11304"));
    if (!view) {
        state.SkipWithError("no embedded browser");
        return;
    }
    int loads = 0;
    QObject::connect(view, &QWebEngineView::loadFinished, [&](bool) { ++loads; });
    Until([&] { return loads > 0; });

    // The two backgrounds switched between, as stored (0x00BBGGRR) and as drawn.
    const Color values[2] = {0x4020C0, 0x20C040};
    const QColor colours[2] = {QColor(0xC0, 0x20, 0x40), QColor(0x40, 0xC0, 0x20)};
    well->SetColor(values[1]);
    app.CommitPages();
    loads = 0;
    frame.OnCommand(ID_PREVIEW);
    if (!Until([&] { return loads > 0 && Shows(view, colours[1]); })) {
        state.SkipWithError("the first preview drew no ticker");
        return;
    }

    // The steps: the change waits for the gathering of a burst, the page is written and its
    // reload asked for, the browser loads it, the player draws.
    std::vector<double> toFrame, toLoad, toWritten;
    QElapsedTimer clock;
    double atWritten = 0;
    frame.Live()->reloaded = [&] { atWritten = static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    int flip = 0;
    for (auto _ : state) {
        loads = 0;
        clock.start();
        // As the colour dialog's choice does: the well shows it and tells of the change.
        well->SetColor(values[flip]);
        if (well->changed)
            well->changed();
        bool drawn = Until([&] { return loads > 0; });
        const double atLoad = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        drawn = drawn && Until([&] { return Shows(view, colours[flip]); });
        const double atFrame = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (!drawn) {
            state.SkipWithError("the change never showed");
            break;
        }
        state.SetIterationTime(atFrame / 1000);
        toFrame.push_back(atFrame);
        toLoad.push_back(atLoad);
        toWritten.push_back(atWritten);
        flip = 1 - flip;
    }
    if (!toFrame.empty()) {
        state.counters["frame_median_ms"] = Percentile(toFrame, 0.5);
        state.counters["frame_p90_ms"] = Percentile(toFrame, 0.9);
        state.counters["load_median_ms"] = Percentile(toLoad, 0.5);
        state.counters["written_median_ms"] = Percentile(toWritten, 0.5);
        state.counters["headlines"] = static_cast<double>(root->ChildCount());
    }
    SetProgramFolder({});
}
BENCHMARK(ChangeToReloadedTicker)
    ->Arg(100)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The browser's helper processes cannot use their sandbox when run by root.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
