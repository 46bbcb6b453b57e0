// The main window's placement and layout, its events (closing, dropped files, context help
// clicks, status tips), the help output it implements, and the preview and publishing hooks.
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
#include "workspace/dialogs/options/optionssheet.h"
#include "workspace/dialogs/publishdialog.h"
#include "workspace/dialogs/startupdialog.h"
#include "workspace/dialogs/toolbardialog.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/frame/commandrouter.h"
#include "workspace/frame/documentflows.h"
#include "workspace/frame/livepreview.h"
#include "workspace/frame/toolbarmanager.h"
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
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace tickora {

// --- window placement and layout -------------------------------------------------------------

void MainWindow::ShowFirstTime(Qt::WindowState requested)
{
    const std::optional<WindowPlacement> saved = app.ReadWindowPlacement();
    if (!saved) {
        // A first start: most of the screen, centred, the Info/Preview pane wide enough for a
        // ticker of a usual banner's width, and (once it shows a page) the Properties pane tall
        // enough for it.
        if (QScreen *screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            setGeometry(
                QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, area.size() * 4 / 5, area));
        }
        firstStart = true;
        setWindowState(requested);
        show();
        constexpr int kTickerRoom = 540; // a 468-pixel banner, the page's margins, a scroll bar
        resizeDocks({info}, {std::min(kTickerRoom, width() / 2)}, Qt::Horizontal);
        return;
    }
    const WindowPlacement &p = *saved;
    const int width = p.right - p.left, height = p.bottom - p.top;
    // A placement that no screen could show is ignored rather than trusted.
    if (width > 0 && height > 0 && width <= 32767 && height <= 32767)
        setGeometry(p.left, p.top, width, height);
    Qt::WindowState state = requested;
    if (requested == Qt::WindowNoState) {
        switch (p.showCmd) {
        case 2:
        case 6:
        case 7:
            state = Qt::WindowMinimized;
            break;
        case 3:
            state = Qt::WindowMaximized;
            break;
        default:
            state = Qt::WindowNoState;
            break;
        }
    }
    // The normal rectangle is set first and the window manager then maximizes or minimizes
    // the window itself: so the state is its own (its maximize button restores) and restoring
    // gives back the saved normal placement rather than the screen's size.
    switch (state) {
    case Qt::WindowMaximized:
        showMaximized();
        break;
    case Qt::WindowMinimized:
        showMinimized();
        break;
    default:
        showNormal();
        break;
    }
}

void MainWindow::SavePlacementAndLayout()
{
    WindowPlacement p;
    p.flags = isMaximized() ? 2u : 0u;
    p.showCmd = isMaximized() ? 3u : isMinimized() ? 2u : 1u;
    p.minX = p.minY = p.maxX = p.maxY = -1;
    QRect r = normalGeometry();
    if (!r.isValid())
        r = geometry();
    p.left = r.left();
    p.top = r.top();
    p.right = r.left() + r.width();
    p.bottom = r.top() + r.height();
    app.WriteWindowPlacement(p);

    SettingsStore &settings = app.Settings();
    settings.SetString("Toolbars", "State", saveState().toBase64().toStdString());
    toolbars->Save(settings);
}

void MainWindow::RestoreLayout()
{
    SettingsStore &settings = app.Settings();
    // The toolbars the user made exist before the saved state places them.
    toolbars->Restore(settings);
    if (auto state = settings.GetString("Toolbars", "State")) {
        // restoreState checks the stream and leaves the layout alone when it is damaged.
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*state)));
    }
}

void MainWindow::ResetToolbars()
{
    ToolbarLayout layout = ToolbarManager::DefaultLayout();
    // Toolbars the user made stay, as the toolbar dialog's Reset leaves them.
    for (const ToolbarSpec &bar : toolbars->Layout().bars)
        if (!bar.builtIn)
            layout.bars.push_back(bar);
    layout.resetPlaces = true;
    ApplyToolbars(layout);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A window made taller gives the pane what its page needs; the outline takes the rest.
    if (event->oldSize().isValid() && event->size().height() > event->oldSize().height())
        QTimer::singleShot(0, this, &MainWindow::FitProperties);
}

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
    if (firstStart)
        FitProperties();
}

// --- closing and dropped files ---------------------------------------------------------------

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
    // F1 on a highlighted menu item explains that command; an open menu keeps the key from
    // the Help shortcut, so it is taken here.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *menu = qobject_cast<QMenu *>(watched);
        if (menu && key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            const QAction *item = menu->activeAction();
            const int id = item ? item->data().toInt() : 0;
            if (id > 0 && !LoadString(id).empty()) {
                while (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
                help->ShowHelpForId(id, nullptr, false);
                return true;
            }
        }
    }
    if (contextHelpMode && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        swallowRelease = true;
        return HandleContextHelpClick(watched);
    }
    if (swallowRelease && event->type() == QEvent::MouseButtonRelease && watched->isWidgetType()) {
        swallowRelease = false;
        return true;
    }
    if (contextHelpMode && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        contextHelpMode = false;
        QApplication::restoreOverrideCursor();
        return true;
    }
    if (auto *button = qobject_cast<QToolButton *>(watched);
        button && button->objectName().startsWith(QLatin1String("button"))) {
        if (event->type() == QEvent::ToolTip) {
            const int id = button->objectName().mid(6).toInt();
            std::string tip;
            help->ShowHelpForId(id, &tip, true);
            if (toolbars->showTooltips && !tip.empty())
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), ToQString(tip),
                                   button);
            return true;
        }
        if (event->type() == QEvent::Leave)
            help->ShowIdleText();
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

// --- preview and publishing ------------------------------------------------------------------

void MainWindow::PreviewInternally()
{
    // A page refusing its value stops the preview before anything is written.
    if (!app.CommitPages())
        return;
    if (info->isHidden() && info->browserAvailable)
        ShowInfo();
    doc.PreviewPage();
    // The commit above may have asked for a live reload; the page was just written anyway.
    if (live)
        live->Cancel();
}

void MainWindow::PreviewExternally()
{
    doc.ExternalPreview();
    if (live)
        live->Cancel();
}

void MainWindow::Publish()
{
    PublishDialog dialog(app, doc, *help, this);
    dialog.exec();
}

void MainWindow::StopPreview()
{
    if (live)
        live->Cancel();
    if (PreviewShown())
        help->HelpIndex();
}

bool MainWindow::PreviewShown() const
{
    return live && live->Active();
}

} // namespace tickora
