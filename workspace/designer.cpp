#include "workspace/designer.h"

#include "content/application.h"
#include "content/document.h"
#include "core/pathutils.h"
#include "qtplatform/qsettingsstore.h"
#include "qtplatform/textcodec.h"
#include "resources/stringtable.h"
#include "workspace/browser/infopane.h"
#include "workspace/commandline.h"
#include "workspace/frame/documentflows.h"
#include "workspace/frame/mainwindow.h"
#include "workspace/frame/splashwindow.h"
#include "workspace/help/helpsystem.h"
#include "workspace/qtplatform.h"
#include "workspace/resources.h"
#include "workspace/startupprobe.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

#include <unistd.h>

namespace tickora {

namespace {
constexpr int kSplashMilliseconds = 2000;

// Calls `job` once, from the event loop, after `window` was first painted.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget &window, std::function<void()> job)
        : QObject(&window), job(std::move(job))
    {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && job) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::function<void()> run = std::move(job);
                job = nullptr;
                run();
            });
        }
        return false;
    }

private:
    std::function<void()> job;
};

void RunAfterFirstPaint(QWidget &window, std::function<void()> job)
{
    new AfterFirstPaint(window, std::move(job));
}

int PrintAndEnd(const QString &text, FILE *stream, int status)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

// A new project, or the one named on the command line; false (after saying why) when it
// cannot be opened.
bool OpenStartupDocument(Document &doc, Platform &platform, const QString &projectFile)
{
    bool opened = true;
    std::string error;
    if (projectFile.isEmpty()) {
        doc.OnNewDocument();
    } else {
        const std::string path = FromQString(QDir::fromNativeSeparators(projectFile));
        opened = doc.OnOpenDocument(path, &error);
    }
    if (!opened) {
        platform.MessageBox(DocumentFlows::OpenFailureText(FromQString(projectFile), error),
                            MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    return true;
}
// Help and version need no window, so they are answered before anything needs a display; so is
// a start without one. Empty: go on to the window.
std::optional<int> AnswerWithoutWindow(int argc, char **argv)
{
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    const DesignerCommandLine::Outcome outcome = ReadCommandLine(given, false).outcome;
    if (outcome == DesignerCommandLine::Outcome::Help)
        return PrintAndEnd(HelpText(), stdout, 0);
    if (outcome == DesignerCommandLine::Outcome::Version)
        return PrintAndEnd(VersionText(), stdout, 0);
    if (!DisplayNamed(given))
        return PrintAndEnd(QStringLiteral("tickora: no display to open a window on (DISPLAY is not "
                                          "set); tickora-cli works without one\n"),
                           stderr, 1);
    return std::nullopt;
}

// The program with its window, once the application object exists and the command line is read.
int RunWindow(QApplication &application, const DesignerCommandLine &arguments)
{
    InitWorkspaceResources();
    const QString &projectFile = arguments.projectFile;
    const bool splash = arguments.splash && qEnvironmentVariableIsEmpty("TICKORA_STARTUP_T0");
    const bool browser = arguments.browser;

    std::unique_ptr<SplashWindow> splashWindow;
    if (splash) {
        splashWindow = std::make_unique<SplashWindow>(QPixmap(QStringLiteral(":/bitmaps/301.svg")),
                                                      kSplashMilliseconds);
        splashWindow->ShowNow();
    }

    QtPlatform platform;
    QSettingsStore settings;
    SetProgramFolder(platform.ProgramFolder());
    Application app(platform, settings);
    if (!app.InitInstance())
        return 1;
    Document doc(app);

    if (!OpenStartupDocument(doc, platform, projectFile))
        return 1;

    FrameOptions options;
    options.browser = browser;
    options.holdBrowser = true;
    options.helpFolder = platform.ProgramFolder() + "Help";
    MainWindow frame(app, doc, platform, options);
    platform.SetWindow(&frame);
    platform.SetHelp(&frame.Help());
    if (!projectFile.isEmpty()) {
        frame.UpdateTitle();
        // Opened from the command line or the file manager: offered again like any other.
        frame.Flows().AddRecentFile(doc.PathName());
    }
    InstallStartupProbe(frame);
    frame.ShowFirstTime();
    if (splashWindow)
        splashWindow->StayAbove();

    // The help index once the window has been painted: the browser is made then, so it never
    // holds back the first sight of the window.
    // A start without a project file then offers the New/Open Project dialog.
    const bool offerProjects = projectFile.isEmpty();
    RunAfterFirstPaint(frame, [&frame, offerProjects] {
        frame.ShowSelectedNode();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        frame.Info()->StartBrowser();
        frame.Help().HelpIndex();
        QApplication::restoreOverrideCursor();
        if (offerProjects)
            frame.OfferStartupProjects();
    });

    const int result = application.exec();
    app.ExitInstance();
    settings.Sync();
    return result;
}

} // namespace

int RunDesigner(int argc, char **argv)
{
    if (const std::optional<int> answered = AnswerWithoutWindow(argc, argv))
        return *answered;

    // The embedded browser's helper processes cannot use their sandbox when run by root.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tickora"));
    // Ties the windows to the installed desktop entry (its name and icon in docks and panels).
    QGuiApplication::setDesktopFileName(QStringLiteral("tickora"));

    // What is left once Qt has taken its own options ("-platform", "-style", ...).
    const DesignerCommandLine arguments = ReadCommandLine(QApplication::arguments(), true);
    if (arguments.outcome == DesignerCommandLine::Outcome::Error)
        return PrintAndEnd(
            QStringLiteral("tickora: %1 (try tickora --help)\n").arg(arguments.error), stderr, 2);
    return RunWindow(application, arguments);
}

} // namespace tickora
