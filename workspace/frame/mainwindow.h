#pragma once
// The designer's main window: the outline in the middle, the Info/Preview pane at the right,
// the Properties pane at the bottom, the two toolbars, the status line, the menus and
// accelerators. It makes these and the collaborators that do the work, each named for its
// role: the menus and actions (MenuBuilder), which command goes where and whether it is
// enabled (CommandRouter), the File commands (DocumentFlows), the toolbars (ToolbarManager),
// the Toolbars dialog and Options sheet (OptionsFlows), the placement kept between runs
// (PlacementKeeper), help by pointing (ContextHelp), the Generate menu (PreviewCommands) and
// the edit history (UndoHistory). The window itself dispatches commands, handles its own
// events (closing, dropped files) and is the help output.

#include "workspace/help/helpoutput.h"

#include <QList>
#include <QMainWindow>
#include <QUrl>

#include <memory>
#include <string>

class QAction;
class QToolBar;

namespace tickora {

class ActiveViewTracker;
class Application;
class CommandRouter;
class ContextHelp;
class Document;
class DocumentFlows;
class HelpSystem;
class InfoPane;
class LivePreview;
class MenuBuilder;
class OptionsFlows;
class OutlineView;
class PlacementKeeper;
class Platform;
class PreviewCommands;
class PropertiesPane;
class ToolbarManager;
class UndoHistory;
struct PageContext;
struct ToolbarLayout;

struct FrameOptions {
    // False: behave as on a system without the embedded web-browser component.
    bool browser = true;
    // The program's start: the browser is made only when InfoPane::StartBrowser() is called,
    // and the selected node's properties wait for MainWindow::ShowSelectedNode(), so that
    // neither delays the first sight of the window.
    bool holdBrowser = false;
    // The folder holding the help pages ("<program folder>/Help").
    std::string helpFolder;
};

class MainWindow : public QMainWindow, public HelpOutput
{
    Q_OBJECT
public:
    MainWindow(Application &app, Document &doc, Platform &platform, const FrameOptions &options);
    ~MainWindow() override;

    // --- commands ---
    QAction *Action(int id) const;
    bool IsCommandEnabled(int id, bool *checked = nullptr);
    void OnCommand(int id);
    void UpdateCommandUI();

    // --- document flows (the application's File commands) ---
    DocumentFlows &Flows() const { return *flows; }
    // A project file dropped on the window (the first of the dropped files) opens.
    bool OpenDroppedFiles(const QList<QUrl> &urls);
    // The New/Open Project dialog of a start without a project file, and what it asks for.
    void OfferStartupProjects();
    // An address in the configured external browser, or the system's default one.
    void OpenInBrowser(const std::string &address);

    // --- first display, with the placement saved under "Settings"/"WindowPos" ---
    void ShowFirstTime(Qt::WindowState requested = Qt::WindowNoState);
    void SavePlacementAndLayout();
    void ResetToolbars();
    void SetLargeButtons(bool large);
    bool LargeButtons() const;
    void SetShowTooltips(bool show);
    bool ShowTooltips() const;
    ToolbarManager &Toolbars() const { return *toolbars; }
    // Makes the toolbars what the toolbar dialog or the Options sheet chose.
    void ApplyToolbars(const ToolbarLayout &layout);

    // --- dialogs of the View menu ---
    // The Options sheet, starting on tab `page`.
    void RunOptions(int page = 0);
    // What the pages of a dialog reach (they are no views of the window's document).
    PageContext DialogContext() const;

    // --- panes ---
    InfoPane *Info() const { return info; }
    PropertiesPane *Properties() const { return properties; }
    // Shows the node the document selected (held back by the program's start, see
    // FrameOptions::holdBrowser).
    void ShowSelectedNode();
    // Gives the Properties pane the height its page needs, as far as the window has room
    // beside a usable outline; never makes the pane lower.
    void FitProperties();
    OutlineView *Outline() const { return outline; }
    HelpSystem &Help() const { return *help; }
    // The project's edit history (Undo and Redo).
    UndoHistory &History() const { return *history; }
    ActiveViewTracker &Tracker() const { return *tracker; }
    QToolBar *EditBar() const { return editBar; }
    QToolBar *ProjectBar() const { return projectBar; }
    void UpdateTitle();

    // --- HelpOutput ---
    void SetStatusText(const std::string &text) override;
    std::string StatusText() const;
    bool BrowserAvailable() const override;
    bool InfoVisible() const override;
    void ShowInfo() override;
    void Navigate(const std::string &address) override;
    void OpenExternal(const std::string &address) override;

    // --- preview and publishing ---
    // Whether the Info/Preview window shows the preview; the live reload of it.
    bool PreviewShown() const;
    LivePreview *Live() const;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreatePanes();
    void CreateToolbars();
    void CreateProperties();
    void RegisterFileCommands();
    void RegisterViewCommands();
    void RegisterHelpCommands();
    void RebuildRecentMenu();

    Application &app;
    Document &doc;
    Platform &platform;
    FrameOptions options;
    std::unique_ptr<HelpSystem> help;
    ActiveViewTracker *tracker = nullptr;
    std::unique_ptr<DocumentFlows> flows;
    std::unique_ptr<CommandRouter> router;
    MenuBuilder *menus = nullptr;
    ContextHelp *contextHelp = nullptr;
    UndoHistory *history = nullptr;
    OutlineView *outline = nullptr;
    InfoPane *info = nullptr;
    PropertiesPane *properties = nullptr;
    ToolbarManager *toolbars = nullptr;
    QToolBar *editBar = nullptr;
    QToolBar *projectBar = nullptr;
    std::unique_ptr<PreviewCommands> preview;
    std::unique_ptr<OptionsFlows> optionsFlows;
    std::unique_ptr<PlacementKeeper> placement;
};

} // namespace tickora
