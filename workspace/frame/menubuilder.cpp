/*
 * Builds every command's QAction from one static table and lays the actions out in the menu bar,
 * with the File menu's recent-file entries rebuilt on request. CreateActions must run before
 * CreateMenus, since the menus take their actions from the id-keyed map the former fills. Every
 * action, the recent-file ones included, calls the same `run` callback with its command id, and
 * each carries that id as its data and its object name. Each menu built by AddMenu reports its
 * showing and hiding through the callbacks given to CreateMenus.
 */
#include "workspace/frame/menubuilder.h"

#include "qtplatform/textcodec.h"
#include "resources/ids/commandids.h"
#include "resources/stringtable.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tickora {

namespace {

// `text` may carry a tab followed by the shortcut that the menu shows at the right, while `keys`
// holds the shortcuts that actually fire. Several keys give alternative bindings, as Ctrl+C and
// Ctrl+Insert for Copy.
struct CommandDef {
    int id;
    const char *text;
    const char *icon; // toolbar image, or nullptr
    std::vector<QKeySequence> keys;
};

// Built once, on the first call. Its order is the order in which actions are created; the ids are
// keys of the action map, so a repeated id would leave only its later entry reachable.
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

// A separator in a menu's list of commands.
constexpr int kSeparator = 0;

// Holds a 16×15 image and a 40×32 image of the same name. The icon picks the file that fits the
// size a toolbar asks for, which lets small and large buttons share one action.
QIcon ToolIcon(const char *name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/small/%1.svg").arg(QLatin1String(name)), QSize(16, 15));
    icon.addFile(QStringLiteral(":/icons/large/%1.svg").arg(QLatin1String(name)), QSize(40, 32));
    return icon;
}

} // namespace

// Parented to the window, so Qt deletes it along with the window.
MenuBuilder::MenuBuilder(QMainWindow &window, std::function<void(int id)> run)
    : QObject(&window), window(window), run(std::move(run))
{
}

void MenuBuilder::CreateActions()
{
    for (const CommandDef &def : Commands()) {
        auto *action = new QAction(QString::fromLatin1(def.text), &window);
        // The id is stored twice: the window's F1 handling reads it back from the data of a
        // highlighted menu item.
        action->setObjectName(QString::number(def.id));
        action->setData(def.id);
        if (def.icon)
            action->setIcon(ToolIcon(def.icon));
        if (!def.keys.empty()) {
            action->setShortcuts(QList<QKeySequence>(def.keys.begin(), def.keys.end()));
            // The keys work wherever the focus is inside the main window, not only on a focused
            // menu or toolbar.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // The main window shows the status tip while the pointer rests on the item; an empty tip
        // there returns the status line to its idle text.
        const HelpString h = LoadHelpString(def.id);
        action->setStatusTip(ToQString(h.description));
        const int id = def.id;
        connect(action, &QAction::triggered, this, [this, id] { run(id); });
        window.addAction(action);
        actions[id] = action;
    }
    // These three commands show a check mark for their on/off state.
    actions[ID_VIEW_INFO]->setCheckable(true);
    actions[ID_VIEW_PROPERTIES]->setCheckable(true);
    actions[ID_HELP_LOCK]->setCheckable(true);
}

// An id equal to kSeparator (0) becomes a separator line. Every menu is recorded so that
// CreateMenus can hook up its show and hide signals.
QMenu *MenuBuilder::AddMenu(const QString &title, const std::vector<int> &ids)
{
    QMenu *menu = window.menuBar()->addMenu(title);
    for (int id : ids) {
        if (id == kSeparator)
            menu->addSeparator();
        else
            menu->addAction(actions[id]);
    }
    menus.push_back(menu);
    return menu;
}

void MenuBuilder::CreateMenus(const std::function<void()> &aboutToShow,
                              const std::function<void()> &hidden)
{
    fileMenu = AddMenu(QStringLiteral("&File"),
                       {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, kSeparator,
                        ID_FILE_IMPORT_FEED, kSeparator});
    // Placeholder that marks where recent files go. It stays disabled and shows only when there
    // are no recent files.
    recentAnchor = fileMenu->addAction(QStringLiteral("Recent File"));
    recentAnchor->setObjectName(QString::number(ID_FILE_MRU_FIRST));
    recentAnchor->setEnabled(false);
    fileMenu->addSeparator();
    fileMenu->addAction(actions[ID_APP_EXIT]);
    AddMenu(QStringLiteral("&Edit"),
            {ID_EDIT_UNDO, ID_EDIT_REDO, kSeparator, ID_EDIT_NEW, ID_EDIT_DELETE, kSeparator,
             ID_EDIT_MOVE_UP, ID_EDIT_MOVE_DOWN, kSeparator, ID_EDIT_DUPLICATE});
    AddMenu(QStringLiteral("&View"),
            {ID_VIEW_TOOLBARS, kSeparator, ID_VIEW_INFO, ID_VIEW_PROPERTIES, kSeparator,
             ID_VIEW_OPTIONS});
    AddMenu(QStringLiteral("&Generate"),
            {ID_PREVIEW, ID_PREVIEW_STOP, kSeparator, ID_PREVIEW_EXTERNAL, kSeparator, ID_PUBLISH});
    AddMenu(QStringLiteral("&Help"),
            {ID_HELP_CONTENTS, ID_HELP_PREVIOUS, ID_HELP_LOCK, kSeparator, ID_HELP_FAQ, kSeparator,
             ID_HELP_WEB, kSeparator, ID_APP_ABOUT});
    for (QMenu *menu : menus) {
        connect(menu, &QMenu::aboutToShow, this, aboutToShow);
        connect(menu, &QMenu::aboutToHide, this, hidden);
    }
}

QAction *MenuBuilder::Action(int id) const
{
    auto it = actions.find(id);
    return it == actions.end() ? nullptr : it->second;
}

// Old entries are deleted later rather than at once, so that an entry whose triggered signal led
// here is not destroyed while that signal is still being delivered.
void MenuBuilder::RebuildRecentMenu(const std::vector<std::string> &recentFiles)
{
    for (QAction *a : recentActions) {
        fileMenu->removeAction(a);
        a->deleteLater();
    }
    recentActions.clear();
    recentAnchor->setVisible(recentFiles.empty());
    for (std::size_t i = 0; i < recentFiles.size(); ++i) {
        // For example, the first file, "a.tck", becomes "&1 a.tck" with id ID_FILE_MRU_FIRST + 0,
        // so its digit 1 is the mnemonic.
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(ToQString(recentFiles[i]));
        auto *action = new QAction(text, fileMenu);
        const int id = ID_FILE_MRU_FIRST + static_cast<int>(i);
        action->setObjectName(QString::number(id));
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { run(id); });
        // Inserting each entry before the anchor keeps the entries in list order, just above the
        // hidden anchor.
        fileMenu->insertAction(recentAnchor, action);
        recentActions.push_back(action);
    }
}

} // namespace tickora
