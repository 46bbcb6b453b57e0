#include "workspace/frame/mainwindow.h"

#include "content/app.h"
#include "content/doc.h"
#include "core/document.h"
#include "core/platform.h"
#include "core/settingsstore.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/commandids.h"
#include "resources/ids/messageids.h"
#include "resources/ids/windowids.h"
#include "resources/stringtable.h"
#include "workspace/browser/infopane.h"
#include "workspace/dialogs/aboutdialog.h"
#include "workspace/dialogs/options/commandspage.h"
#include "workspace/dialogs/options/optionssheet.h"
#include "workspace/dialogs/publishdialog.h"
#include "workspace/dialogs/startupdialog.h"
#include "workspace/dialogs/toolbardialog.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/frame/commandrouter.h"
#include "workspace/frame/documentflows.h"
#include "workspace/frame/feedimportflow.h"
#include "workspace/frame/livepreview.h"
#include "workspace/frame/toolbarmanager.h"
#include "workspace/frame/undohistory.h"
#include "workspace/help/helpsystem.h"
#include "workspace/outline/outlineview.h"
#include "workspace/pagecontext.h"
#include "workspace/pages/propertiespane.h"
#include "workspace/pages/propertypage.h"
#include "workspace/resources.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyleOptionToolButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace tickora {

namespace {

struct CommandDef {
    int id;
    const char *text;
    const char *icon; // toolbar image, or nullptr
    std::vector<QKeySequence> keys;
};

const std::vector<CommandDef> &Commands()
{
    static const std::vector<CommandDef> commands = {
        {ID_FILE_NEW, "&New\tCtrl+N", nullptr, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {ID_FILE_OPEN, "&Open...\tCtrl+O", nullptr, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_SAVE, "&Save\tCtrl+S", nullptr, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {ID_FILE_SAVE_AS, "Save &As...", nullptr, {}},
        {ID_FILE_IMPORT_FEED, "&Import Headlines from Feed...", nullptr, {}},
        {ID_APP_EXIT, "E&xit", nullptr, {}},
        {ID_EDIT_NEW, "&New", "new", {}},
        {ID_EDIT_DELETE, "&Delete", "delete", {}},
        {ID_EDIT_MOVE_UP, "Move &Up", "moveup", {}},
        {ID_EDIT_MOVE_DOWN, "&Move Down", "movedown", {}},
        {ID_EDIT_DUPLICATE, "Du&plicate", "duplicate", {}},
        {ID_EDIT_COPY,
         "Copy",
         nullptr,
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_CUT,
         "Cut",
         nullptr,
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {ID_EDIT_PASTE,
         "Paste",
         nullptr,
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_EDIT_UNDO,
         "&Undo\tCtrl+Z",
         "undo",
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {ID_EDIT_REDO,
         "&Redo\tCtrl+Shift+Z",
         "redo",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {ID_VIEW_TOOLBARS, "&Toolbars...", nullptr, {}},
        {ID_VIEW_INFO, "&Info/Preview", nullptr, {}},
        {ID_VIEW_PROPERTIES, "&Properties", nullptr, {}},
        {ID_VIEW_OPTIONS, "&Options...", nullptr, {}},
        {ID_PREVIEW, "Preview &Internally", "preview", {}},
        {ID_PREVIEW_STOP, "&Stop Preview", "stoppreview", {}},
        {ID_PREVIEW_EXTERNAL, "External &Browser Preview", "external", {}},
        {ID_PUBLISH, "&Publish...", "publish", {}},
        {ID_HELP_CONTENTS, "&Help Contents", "helpcontents", {}},
        {ID_HELP_PREVIOUS, "&Previous Topic", "previoustopic", {}},
        {ID_HELP_LOCK, "&Lock Topic", "locktopic", {}},
        {ID_HELP_FAQ, "Online &FAQ sheet", nullptr, {}},
        {ID_HELP_WEB, "Zelta on the &Web", nullptr, {}},
        {ID_APP_ABOUT, "&About Tickora...", nullptr, {}},
        {ID_HELP, "Help", nullptr, {QKeySequence(Qt::Key_F1)}},
        {ID_CONTEXT_HELP, "Context Help", nullptr, {QKeySequence(Qt::SHIFT | Qt::Key_F1)}},
    };
    return commands;
}

QIcon ToolIcon(const char *name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/small/%1.svg").arg(QLatin1String(name)), QSize(16, 15));
    icon.addFile(QStringLiteral(":/icons/large/%1.svg").arg(QLatin1String(name)), QSize(40, 32));
    return icon;
}

// Toolbar buttons hug their images, as the toolkit's do: with the style's usual padding the two
// default toolbars of large buttons no longer fit side by side in the window's first width,
// and the last buttons vanish behind the overflow arrow.
class CompactToolButtonStyle : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ToolButton) {
            if (auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option))
                result = result.boundedTo(button->iconSize + QSize(6, 6));
        }
        return result;
    }
};

} // namespace

MainWindow::MainWindow(App &app, Doc &doc, Platform &platform, const FrameOptions &options)
    : app(app), doc(doc), platform(platform), options(options)
{
    InitWorkspaceResources();
    setObjectName(QStringLiteral("mainframe"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    help = std::make_unique<HelpSystem>(app, *this, options.helpFolder);
    tracker = new ActiveViewTracker(this);
    flows = std::make_unique<DocumentFlows>(doc, platform, app.productName);
    flows->changed = [this] {
        UpdateTitle();
        RebuildRecentMenu();
        UpdateCommandUI();
    };
    router = std::make_unique<CommandRouter>(doc, *tracker);
    history = new UndoHistory(app, doc, this);
    connect(history, &UndoHistory::Changed, this, &MainWindow::UpdateCommandUI);

    CreateActions();
    CreateToolbars();
    statusBar()->setObjectName(QString::number(kStatusBar));
    SetStatusText(LoadString(kMsgIdle));
    setDockNestingEnabled(true);
    SetLargeButtons(true);

    outline = new OutlineView(app, doc, *help, this);
    setCentralWidget(outline);
    tracker->SetOutline(outline);
    outline->SetTracker(tracker);
    outline->runCommand = [this](int id) { OnCommand(id); };

    info = new InfoPane(300, options.browser, this);
    if (options.holdBrowser)
        info->HoldBrowser();
    info->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::RightDockWidgetArea, info);
    resizeDocks({info}, {160}, Qt::Horizontal);
    CreateMenus();
    RegisterCommands();
    app.infoWindow = this;
    live = new LivePreview(app, doc, *info, this);
    // A project is never closed or replaced under a preview that would show it.
    flows->beforeReplace = [this] { StopPreview(); };

    resize(610, 520);
    setAcceptDrops(true);

    // Menus refresh before they open; toolbars follow on idle, as the framework's do.
    auto *idle = new QTimer(this);
    idle->setInterval(200);
    connect(idle, &QTimer::timeout, this, &MainWindow::UpdateCommandUI);
    idle->start();

    RebuildRecentMenu();
    UpdateTitle();

    CreateProperties();
    // The default layout includes the Properties pane; the saved one may move it.
    FinishCreation();
    // Show the node the document selected before the pane existed (held back by the program
    // until the window has been painted once).
    if (!options.holdBrowser)
        ShowSelectedNode();
}

void MainWindow::CreateProperties()
{
    PageContext context{app, doc, platform, *help, tracker};
    properties = new PropertiesPane(context, this);
    properties->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::BottomDockWidgetArea, properties);
    resizeDocks({properties}, {200}, Qt::Vertical);
    outline->SetProperties(properties);
    // What the pages hold and have not written back yet: the live preview shows it, and Undo
    // takes it back first.
    const auto pages = [this] { return properties->Pages(); };
    live->openPages = pages;
    connect(properties, &PropertiesPane::PageEdited, live, &LivePreview::OnChanged);
    history->pendingChange = [pages] {
        for (PropertyPage *page : pages()) {
            const std::string change = page->PendingChange();
            if (!change.empty())
                return ToQString(change);
        }
        return QString();
    };
}

MainWindow::~MainWindow()
{
    if (app.infoWindow == this)
        app.infoWindow = nullptr;
    delete live;
    live = nullptr;
    // The outline goes first so no page outlives the tree it shows.
    delete outline;
    outline = nullptr;
}

void MainWindow::FinishCreation()
{
    defaultLayout = saveState();
    RestoreLayout();
    if (!info->browserAvailable)
        info->hide();
    UpdateCommandUI();
}

// --- actions, menus, toolbars ----------------------------------------------------------------

void MainWindow::CreateActions()
{
    for (const CommandDef &def : Commands()) {
        auto *action = new QAction(QString::fromLatin1(def.text), this);
        action->setObjectName(QString::number(def.id));
        action->setData(def.id);
        if (def.icon)
            action->setIcon(ToolIcon(def.icon));
        if (!def.keys.empty()) {
            action->setShortcuts(QList<QKeySequence>(def.keys.begin(), def.keys.end()));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        const HelpString h = LoadHelpString(def.id);
        action->setStatusTip(ToQString(h.description));
        const int id = def.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        addAction(action);
        actions[id] = action;
    }
    actions[ID_VIEW_INFO]->setCheckable(true);
    actions[ID_VIEW_PROPERTIES]->setCheckable(true);
    actions[ID_HELP_LOCK]->setCheckable(true);
    qApp->installEventFilter(this);
}

void MainWindow::CreateMenus()
{
    QMenuBar *bar = menuBar();
    fileMenu = bar->addMenu(QStringLiteral("&File"));
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS})
        fileMenu->addAction(actions[id]);
    fileMenu->addSeparator();
    fileMenu->addAction(actions[ID_FILE_IMPORT_FEED]);
    fileMenu->addSeparator();
    recentAnchor = fileMenu->addAction(QStringLiteral("Recent File"));
    recentAnchor->setObjectName(QString::number(ID_FILE_MRU_FIRST));
    recentAnchor->setEnabled(false);
    fileMenu->addSeparator();
    fileMenu->addAction(actions[ID_APP_EXIT]);

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(actions[ID_EDIT_UNDO]);
    edit->addAction(actions[ID_EDIT_REDO]);
    edit->addSeparator();
    edit->addAction(actions[ID_EDIT_NEW]);
    edit->addAction(actions[ID_EDIT_DELETE]);
    edit->addSeparator();
    edit->addAction(actions[ID_EDIT_MOVE_UP]);
    edit->addAction(actions[ID_EDIT_MOVE_DOWN]);
    edit->addSeparator();
    edit->addAction(actions[ID_EDIT_DUPLICATE]);

    QMenu *view = bar->addMenu(QStringLiteral("&View"));
    view->addAction(actions[ID_VIEW_TOOLBARS]);
    view->addSeparator();
    view->addAction(actions[ID_VIEW_INFO]);
    view->addAction(actions[ID_VIEW_PROPERTIES]);
    view->addSeparator();
    view->addAction(actions[ID_VIEW_OPTIONS]);

    QMenu *generate = bar->addMenu(QStringLiteral("&Generate"));
    generate->addAction(actions[ID_PREVIEW]);
    generate->addAction(actions[ID_PREVIEW_STOP]);
    generate->addSeparator();
    generate->addAction(actions[ID_PREVIEW_EXTERNAL]);
    generate->addSeparator();
    generate->addAction(actions[ID_PUBLISH]);

    QMenu *helpMenu = bar->addMenu(QStringLiteral("&Help"));
    helpMenu->addAction(actions[ID_HELP_CONTENTS]);
    helpMenu->addAction(actions[ID_HELP_PREVIOUS]);
    helpMenu->addAction(actions[ID_HELP_LOCK]);
    helpMenu->addSeparator();
    helpMenu->addAction(actions[ID_HELP_FAQ]);
    helpMenu->addSeparator();
    helpMenu->addAction(actions[ID_HELP_WEB]);
    helpMenu->addSeparator();
    helpMenu->addAction(actions[ID_APP_ABOUT]);

    for (QMenu *menu : {fileMenu, edit, view, generate, helpMenu}) {
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommandUI);
        connect(menu, &QMenu::aboutToHide, this, [this] { help->ShowIdleText(); });
    }
}

void MainWindow::CreateToolbars()
{
    auto *buttonStyle = new CompactToolButtonStyle;
    buttonStyle->setParent(this);
    toolbars = new ToolbarManager(
        *this, [this](int id) { return Action(id); },
        [this, buttonStyle](QToolButton *button, int id) {
            button->setStyle(buttonStyle);
            button->setObjectName(QStringLiteral("button%1").arg(id));
            button->installEventFilter(this);
        });
    toolbars->CreateDefaultBars();
    editBar = toolbars->Bar(QString::number(kEditToolBar));
    projectBar = toolbars->Bar(QString::number(kProjectToolBar));
}

void MainWindow::SetLargeButtons(bool large)
{
    toolbars->SetLargeButtons(large);
}

bool MainWindow::LargeButtons() const
{
    return toolbars->LargeButtons();
}

void MainWindow::SetShowTooltips(bool show)
{
    toolbars->showTooltips = show;
}

bool MainWindow::ShowTooltips() const
{
    return toolbars->showTooltips;
}

void MainWindow::ApplyToolbars(const ToolbarLayout &layout)
{
    toolbars->Apply(layout);
    if (layout.resetPlaces) {
        // The default layout of toolbars and panes, as the window was first made.
        restoreState(defaultLayout);
        if (!info->browserAvailable)
            info->hide();
        for (const ToolbarSpec &spec : layout.bars)
            if (QToolBar *bar = toolbars->Bar(spec.name))
                bar->setVisible(spec.visible);
    }
    UpdateCommandUI();
}

void MainWindow::RunToolbarDialog()
{
    ToolbarDialog dialog(*this);
    const int result = dialog.exec();
    if (result == ToolbarDialog::Customize)
        RunOptions(0);
}

void MainWindow::RunOptions(int page)
{
    PageContext context{app, doc, platform, *help, nullptr};
    const ToolbarLayout before = toolbars->Layout();
    OptionsSheet sheet(
        context, before, [this](int id) { return Action(id); }, this);
    sheet.Tabs()->setCurrentIndex(page);
    // A button dropped on a toolbar shows there at once; Cancel takes it off again.
    sheet.Commands()->barChanged = [this](const ToolbarSpec &bar) {
        toolbars->ShowButtons(bar.name, bar.buttons);
    };
    if (sheet.exec() == QDialog::Accepted)
        ApplyToolbars(sheet.toolbars);
    else
        toolbars->Apply(before);
}

QAction *MainWindow::Action(int id) const
{
    auto it = actions.find(id);
    return it == actions.end() ? nullptr : it->second;
}

void MainWindow::RebuildRecentMenu()
{
    for (QAction *a : recentActions) {
        fileMenu->removeAction(a);
        a->deleteLater();
    }
    recentActions.clear();
    const std::vector<std::string> &recentFiles = flows->RecentFiles();
    recentAnchor->setVisible(recentFiles.empty());
    for (std::size_t i = 0; i < recentFiles.size(); ++i) {
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(ToQString(recentFiles[i]));
        auto *action = new QAction(text, fileMenu);
        const int id = ID_FILE_MRU_FIRST + static_cast<int>(i);
        action->setObjectName(QString::number(id));
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        fileMenu->insertAction(recentAnchor, action);
        recentActions.push_back(action);
    }
}

// --- command routing -------------------------------------------------------------------------

void MainWindow::RegisterCommands()
{
    CommandRouter &r = *router;
    const auto browser = [this](bool *) { return info->browserAvailable; };
    r.Add(ID_FILE_NEW, [this] { flows->FileNew(); });
    r.Add(ID_FILE_OPEN, [this] { flows->FileOpen(); });
    r.Add(ID_FILE_SAVE, [this] { flows->FileSave(); });
    r.Add(ID_FILE_SAVE_AS, [this] { flows->FileSaveAs(); });
    r.Add(ID_FILE_IMPORT_FEED, [this] {
        ImportHeadlinesFromFeed(app, doc, platform, this);
        UpdateCommandUI();
    });
    r.AddRange(
        ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, [this](int index) { flows->OpenRecent(index); },
        [this](int index) { return index < static_cast<int>(flows->RecentFiles().size()); });
    r.Add(ID_APP_EXIT, [this] { close(); });
    // Where the focused edit box has nothing of its own to undo or redo, the project's history
    // takes the command (CommandRouter lets a page's refusal through to these).
    r.Add(
        ID_EDIT_UNDO, [this] { history->Undo(); }, [this](bool *) { return history->CanUndo(); });
    r.Add(
        ID_EDIT_REDO, [this] { history->Redo(); }, [this](bool *) { return history->CanRedo(); });
    r.Add(ID_VIEW_TOOLBARS, [this] { RunToolbarDialog(); });
    r.Add(ID_VIEW_OPTIONS, [this] { RunOptions(); });
    r.Add(
        ID_VIEW_INFO, [this] { info->setVisible(info->isHidden()); },
        [this](bool *checked) {
            if (checked)
                *checked = !info->isHidden();
            return info->browserAvailable;
        });
    r.Add(
        ID_VIEW_PROPERTIES,
        [this] {
            if (Properties())
                Properties()->setVisible(Properties()->isHidden());
        },
        [this](bool *checked) {
            if (checked)
                *checked = Properties() && !Properties()->isHidden();
            return Properties() != nullptr;
        });
    r.Add(ID_PREVIEW, [this] { PreviewInternally(); });
    r.Add(
        ID_PREVIEW_STOP, [this] { help->HelpIndex(); }, browser);
    r.Add(ID_PREVIEW_EXTERNAL, [this] { PreviewExternally(); });
    r.Add(ID_PUBLISH, [this] { Publish(); });
    r.Add(ID_HELP_CONTENTS, [this] { help->HelpContents(); });
    r.Add(
        ID_HELP_PREVIOUS, [this] { info->GoBack(); }, browser);
    r.Add(
        ID_HELP_LOCK, [this] { help->ToggleLock(); },
        [this](bool *checked) {
            if (checked)
                *checked = app.helpLocked;
            return info->browserAvailable;
        });
    r.Add(ID_HELP, [this] {
        if (PropertyPage *page = tracker->ActivePage())
            help->OnPageHelpKey(page->PageId());
    });
    r.Add(ID_CONTEXT_HELP, [this] { EnterContextHelp(); });
    r.Add(ID_HELP_FAQ, [this] {
        // A locked topic would keep the FAQ from showing at all: the lock is let go for it,
        // and the FAQ then holds the window as a locked topic.
        app.helpLocked = false;
        help->ShowHelp(app.FaqAddress(), std::string(), false, true);
        app.helpLocked = true;
    });
    r.Add(ID_HELP_WEB, [this] { OpenInBrowser(app.webAddress); });
    r.Add(ID_APP_ABOUT, [this] {
        AboutDialog about(app, *help, this);
        about.exec();
    });
}

bool MainWindow::IsCommandEnabled(int id, bool *checked)
{
    return router->IsEnabled(id, checked);
}

void MainWindow::UpdateCommandUI()
{
    for (auto &[id, action] : actions) {
        // Paste has no menu item or button, and asking the clipboard several times a second
        // can stall on a slow clipboard owner; the key stays live and the command checks itself.
        if (id == ID_EDIT_PASTE) {
            action->setEnabled(true);
            continue;
        }
        bool checked = false;
        action->setEnabled(IsCommandEnabled(id, &checked));
        if (action->isCheckable())
            action->setChecked(checked);
    }
    // Undo and Redo name the step they take, unless the focused edit box takes them itself.
    PropertyPage *page = tracker->ActivePage();
    const bool boxUndoes = page && page->IsCommandEnabled(ID_EDIT_UNDO);
    const bool boxRedoes = page && page->IsCommandEnabled(ID_EDIT_REDO);
    if (QAction *undo = Action(ID_EDIT_UNDO))
        undo->setText(QStringLiteral("&%1\tCtrl+Z")
                          .arg(boxUndoes ? QStringLiteral("Undo") : history->UndoText()));
    if (QAction *redo = Action(ID_EDIT_REDO))
        redo->setText(QStringLiteral("&%1\tCtrl+Shift+Z")
                          .arg(boxRedoes ? QStringLiteral("Redo") : history->RedoText()));
    setWindowModified(doc.IsModified());
}

void MainWindow::OnCommand(int id)
{
    if (contextHelpMode && id != ID_CONTEXT_HELP) {
        // A command chosen in context-help mode shows its help instead of running.
        contextHelpMode = false;
        QApplication::restoreOverrideCursor();
        help->ShowHelpForId(id, nullptr, false);
        return;
    }
    if (!IsCommandEnabled(id)) {
        UpdateCommandUI();
        return;
    }
    // A page's clipboard command leaves the rest of the user interface as it is.
    if (router->Run(id) != CommandRouter::Taker::Page)
        UpdateCommandUI();
}

void MainWindow::OpenInBrowser(const std::string &address)
{
    // The configured browser started directly, no shell, or the default handler.
    app.OpenInBrowser(address);
}

void MainWindow::OfferStartupProjects()
{
    StartupDialog dialog(flows->RecentFiles(), *help, this);
    if (dialog.exec() != QDialog::Accepted || dialog.choice != StartupDialog::Open)
        return;
    if (dialog.MoreFiles())
        OnCommand(ID_FILE_OPEN);
    else if (!dialog.selected.empty())
        flows->OpenRecentFile(dialog.selected);
}

// --- context help (Shift+F1): the next click names the item to explain --------------------------

void MainWindow::EnterContextHelp()
{
    if (contextHelpMode)
        return;
    contextHelpMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

bool MainWindow::HandleContextHelpClick(QObject *watched)
{
    contextHelpMode = false;
    QApplication::restoreOverrideCursor();
    for (auto *w = qobject_cast<QWidget *>(watched); w; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.startsWith(QLatin1String("button")))
            name = name.mid(6);
        bool ok = false;
        const int id = name.toInt(&ok);
        if (ok && id > 0 && help->ShowHelpForId(id, nullptr, false))
            break;
        if (w->isWindow())
            break;
    }
    return true;
}

void MainWindow::UpdateTitle()
{
    setWindowTitle(ToQString(flows->Title()));
    setWindowModified(doc.IsModified());
}

} // namespace tickora
