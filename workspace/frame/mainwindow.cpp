#include "workspace/frame/mainwindow.h"

#include "content/application.h"
#include "content/document.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/commandids.h"
#include "resources/ids/messageids.h"
#include "resources/ids/windowids.h"
#include "resources/stringtable.h"
#include "workspace/browser/infopane.h"
#include "workspace/dialogs/aboutdialog.h"
#include "workspace/dialogs/startupdialog.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/frame/commandrouter.h"
#include "workspace/frame/compacttoolbuttonstyle.h"
#include "workspace/frame/contexthelp.h"
#include "workspace/frame/documentflows.h"
#include "workspace/frame/feedimportflow.h"
#include "workspace/frame/livepreview.h"
#include "workspace/frame/menubuilder.h"
#include "workspace/frame/optionsflows.h"
#include "workspace/frame/placementkeeper.h"
#include "workspace/frame/previewcommands.h"
#include "workspace/frame/toolbarmanager.h"
#include "workspace/frame/undohistory.h"
#include "workspace/help/helpsystem.h"
#include "workspace/outline/outlineview.h"
#include "workspace/pagecontext.h"
#include "workspace/pages/propertiespane.h"
#include "workspace/pages/propertypage.h"
#include "workspace/resources.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace tickora {

namespace {

// Whether `w` is an edit box (a number box's or an editable combo box's edit field counted)
// with nothing of its own left to undo (`undo`) or redo.
bool EditBoxHasNothingTo(QObject *w, bool undo)
{
    QLineEdit *line = qobject_cast<QLineEdit *>(w);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        line = combo->lineEdit();
    else if (qobject_cast<QAbstractSpinBox *>(w))
        line = w->findChild<QLineEdit *>();
    if (line)
        return undo ? !line->isUndoAvailable() : !line->isRedoAvailable();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        return undo ? !plain->document()->isUndoAvailable() : !plain->document()->isRedoAvailable();
    return false;
}

} // namespace

MainWindow::MainWindow(Application &app, Document &doc, Platform &platform,
                       const FrameOptions &options)
    : app(app), doc(doc), platform(platform), options(options)
{
    InitWorkspaceResources();
    setObjectName(QStringLiteral("mainframe"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    help = std::make_unique<HelpSystem>(app, *this, options.helpFolder);
    tracker = new ActiveViewTracker(this);
    flows = std::make_unique<DocumentFlows>(doc, app, platform, app.productName);
    flows->changed = [this] {
        UpdateTitle();
        RebuildRecentMenu();
        UpdateCommandUI();
    };
    router = std::make_unique<CommandRouter>(doc, *tracker);
    history = new UndoHistory(app, doc, this);
    connect(history, &UndoHistory::Changed, this, &MainWindow::UpdateCommandUI);

    menus = new MenuBuilder(*this, [this](int id) { OnCommand(id); });
    menus->CreateActions();
    qApp->installEventFilter(this);
    contextHelp = new ContextHelp(
        *help, [this] { return ShowTooltips(); }, this);
    qApp->installEventFilter(contextHelp);
    CreateToolbars();
    statusBar()->setObjectName(QString::number(kStatusBar));
    SetStatusText(LoadString(kMsgIdle));
    setDockNestingEnabled(true);
    SetLargeButtons(true);
    CreatePanes();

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
    optionsFlows->KeepDefaultLayout();
    placement->RestoreLayout();
    if (!info->browserAvailable)
        info->hide();
    UpdateCommandUI();
    // Show the node the document selected before the pane existed (held back by the program
    // until the window has been painted once).
    if (!options.holdBrowser)
        ShowSelectedNode();
}

MainWindow::~MainWindow()
{
    // It watches the whole application, and would outlive the help it shows.
    delete contextHelp;
    contextHelp = nullptr;
    if (app.infoWindow == this)
        app.infoWindow = nullptr;
    preview.reset();
    // The outline goes first so no page outlives the tree it shows.
    delete outline;
    outline = nullptr;
}

void MainWindow::CreatePanes()
{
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
    menus->CreateMenus([this] { UpdateCommandUI(); }, [this] { help->ShowIdleText(); });
    preview = std::make_unique<PreviewCommands>(app, doc, *info, *help, *this, *this);
    optionsFlows = std::make_unique<OptionsFlows>(*this, *toolbars);
    placement = std::make_unique<PlacementKeeper>(app, *this, *info, *toolbars);
    RegisterFileCommands();
    RegisterViewCommands();
    RegisterHelpCommands();
    app.infoWindow = this;
    // A project is never closed or replaced under a preview that would show it.
    flows->beforeReplace = [this] { preview->StopPreview(); };
}

void MainWindow::CreateProperties()
{
    properties = new PropertiesPane(PageContext{app, doc, platform, *help, tracker}, this);
    properties->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::BottomDockWidgetArea, properties);
    resizeDocks({properties}, {200}, Qt::Vertical);
    outline->SetProperties(properties);
    // What the pages hold and have not written back yet: the live preview shows it, and Undo
    // takes it back first.
    const auto pages = [this] { return properties->Pages(); };
    Live()->openPages = pages;
    connect(properties, &PropertiesPane::PageEdited, Live(), &LivePreview::OnChanged);
    history->pendingChange = [pages] {
        for (PropertyPage *page : pages()) {
            const std::string change = page->PendingChange();
            if (!change.empty())
                return ToQString(change);
        }
        return QString();
    };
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
            button->installEventFilter(contextHelp);
        });
    toolbars->CreateDefaultBars();
    editBar = toolbars->Bar(QString::number(kEditToolBar));
    projectBar = toolbars->Bar(QString::number(kProjectToolBar));
}

// --- command routing -------------------------------------------------------------------------

void MainWindow::RegisterFileCommands()
{
    CommandRouter &r = *router;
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
}

void MainWindow::RegisterViewCommands()
{
    CommandRouter &r = *router;
    r.Add(ID_VIEW_TOOLBARS, [this] { optionsFlows->RunToolbarDialog(); });
    r.Add(ID_VIEW_OPTIONS, [this] { RunOptions(); });
    r.Add(
        ID_VIEW_INFO, [this] { info->setVisible(info->isHidden()); },
        [this](bool *checked) {
            if (checked)
                *checked = !info->isHidden();
            return info->browserAvailable;
        });
    r.Add(
        ID_VIEW_PROPERTIES, [this] { properties->setVisible(properties->isHidden()); },
        [this](bool *checked) {
            if (checked)
                *checked = properties && !properties->isHidden();
            return properties != nullptr;
        });
    r.Add(ID_PREVIEW, [this] { preview->PreviewInternally(); });
    r.Add(
        ID_PREVIEW_STOP, [this] { help->HelpIndex(); },
        [this](bool *) { return info->browserAvailable; });
    r.Add(ID_PREVIEW_EXTERNAL, [this] { preview->PreviewExternally(); });
    r.Add(ID_PUBLISH, [this] { preview->Publish(); });
}

void MainWindow::RegisterHelpCommands()
{
    CommandRouter &r = *router;
    const auto browser = [this](bool *) { return info->browserAvailable; };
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
    r.Add(ID_CONTEXT_HELP, [this] { contextHelp->Enter(); });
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

QAction *MainWindow::Action(int id) const
{
    return menus->Action(id);
}

bool MainWindow::IsCommandEnabled(int id, bool *checked)
{
    return router->IsEnabled(id, checked);
}

void MainWindow::UpdateCommandUI()
{
    for (auto &[id, action] : menus->Actions()) {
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
    if (contextHelp && contextHelp->TakeCommand(id))
        return;
    if (!IsCommandEnabled(id)) {
        UpdateCommandUI();
        return;
    }
    // A page's clipboard command leaves the rest of the user interface as it is.
    if (router->Run(id) != CommandRouter::Taker::Page)
        UpdateCommandUI();
}

void MainWindow::RebuildRecentMenu()
{
    menus->RebuildRecentMenu(flows->RecentFiles());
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

void MainWindow::UpdateTitle()
{
    setWindowTitle(ToQString(flows->Title()));
    setWindowModified(doc.IsModified());
}

// --- placement, toolbars and the View menu's dialogs ------------------------------------------

void MainWindow::ShowFirstTime(Qt::WindowState requested)
{
    placement->ShowFirstTime(requested);
}

void MainWindow::SavePlacementAndLayout()
{
    placement->Save();
}

void MainWindow::ResetToolbars()
{
    optionsFlows->ResetToolbars();
}

void MainWindow::ApplyToolbars(const ToolbarLayout &layout)
{
    optionsFlows->ApplyToolbars(layout);
}

void MainWindow::RunOptions(int page)
{
    optionsFlows->RunOptions(page);
}

PageContext MainWindow::DialogContext() const
{
    return PageContext{app, doc, platform, *help, nullptr};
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

// --- the Properties pane ---------------------------------------------------------------------

void MainWindow::FitProperties()
{
    if (!properties || properties->isHidden() || properties->isFloating())
        return;
    const Qt::DockWidgetArea area = dockWidgetArea(properties);
    if (area != Qt::TopDockWidgetArea && area != Qt::BottomDockWidgetArea)
        return;
    constexpr int kOutlineKeeps = 120;
    const int room = properties->height() + centralWidget()->height() - kOutlineKeeps;
    const int target = std::min(properties->HeightWanted(), room);
    if (target > properties->height())
        resizeDocks({properties}, {target}, Qt::Vertical);
}

void MainWindow::ShowSelectedNode()
{
    if (TreeItem *selected = doc.Tree().Selected())
        outline->OnSelectionChanged(selected);
    if (placement->FirstStart())
        FitProperties();
}

// --- events ----------------------------------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A window made taller gives the pane what its page needs; the outline takes the rest.
    if (event->oldSize().isValid() && event->size().height() > event->oldSize().height())
        QTimer::singleShot(0, this, &MainWindow::FitProperties);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    SavePlacementAndLayout();
    tracker->Flush();
    if (!flows->PrepareToClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (OpenDroppedFiles(event->mimeData()->urls()))
        event->acceptProposedAction();
}

bool MainWindow::OpenDroppedFiles(const QList<QUrl> &urls)
{
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return false;
    const std::string path = FromQString(urls.first().toLocalFile());
    // Opened after the drop has finished, so the message boxes do not run inside it.
    QTimer::singleShot(0, this, [this, path] {
        activateWindow();
        flows->OpenDropped(path);
    });
    return true;
}

bool MainWindow::event(QEvent *event)
{
    // When the pointer leaves a menu item or a button the status line returns to its idle text.
    if (event->type() == QEvent::StatusTip
        && static_cast<QStatusTipEvent *>(event)->tip().isEmpty()) {
        help->ShowIdleText();
        return true;
    }
    // The native window is made anew when the embedded browser first needs a drawing surface of
    // another kind. The new window comes up at the screen's size but not maximized in the window
    // manager's sense, so its maximize button would not restore: ask for the state again, with
    // the normal placement under it.
    if (event->type() == QEvent::WinIdChange && isVisible() && isMaximized()) {
        const QRect normal = normalGeometry();
        QTimer::singleShot(0, this, [this, normal] {
            if (!isMaximized())
                return;
            setWindowState(windowState() & ~Qt::WindowMaximized);
            if (normal.isValid())
                setGeometry(normal);
            setWindowState(windowState() | Qt::WindowMaximized);
        });
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // An edit box takes Undo and Redo for its own typing, and swallows the keys even when it has
    // nothing left to take back: then they go on to the project's history.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && isAncestorOf(static_cast<QWidget *>(watched))) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        if ((undo || key->matches(QKeySequence::Redo)) && EditBoxHasNothingTo(watched, undo)) {
            OnCommand(undo ? ID_EDIT_UNDO : ID_EDIT_REDO);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- help output -----------------------------------------------------------------------------

void MainWindow::SetStatusText(const std::string &text)
{
    statusBar()->showMessage(ToQString(text));
}

std::string MainWindow::StatusText() const
{
    return FromQString(statusBar()->currentMessage());
}

bool MainWindow::BrowserAvailable() const
{
    return info && info->browserAvailable;
}

bool MainWindow::InfoVisible() const
{
    return info && !info->isHidden();
}

void MainWindow::ShowInfo()
{
    info->show();
    info->raise();
}

void MainWindow::Navigate(const std::string &address)
{
    info->Navigate(address);
}

void MainWindow::OpenExternal(const std::string &address)
{
    app.OpenInBrowser(address);
}

bool MainWindow::PreviewShown() const
{
    return preview && preview->PreviewShown();
}

LivePreview *MainWindow::Live() const
{
    return preview ? &preview->Live() : nullptr;
}

} // namespace tickora
