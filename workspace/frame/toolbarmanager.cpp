/*
 * Keeps the main window's toolbars as a list of its own and matches them to a ToolbarLayout value.
 * CreateDefaultBars makes the two default bars. Apply removes, creates, renames, fills and shows
 * bars so they follow a layout, and Layout reads the live bars back into one, taking each button's
 * command id from its action's data. Save writes that layout under "Toolbars" as numbered BarN,
 * BarNTitle and BarNButtons keys. Restore reads those keys into a layout and passes it through
 * Apply, and it needs the default bars to exist already, because it takes their titles from the
 * live bars.
 */
#include "workspace/frame/toolbarmanager.h"

#include "core/settingsstore.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/commandids.h"
#include "resources/ids/windowids.h"

#include <QAction>
#include <QMainWindow>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace tickora {

namespace {
const char *const kSection = "Toolbars";
// User toolbar titles are cut to this many characters in Apply and Restore.
constexpr int kMaxTitle = 64;

bool IsBuiltIn(const QString &name)
{
    return name == QString::number(kEditToolBar) || name == QString::number(kProjectToolBar);
}

// Only the plain decimal form counts: "07" or "+7" parse with toInt but fail the comparison with
// QString::number, so each bar has exactly one name.
bool IsUserName(const QString &name)
{
    bool ok = false;
    const int id = name.toInt(&ok);
    return ok && id >= kFirstUserToolBar && id < kFirstUserToolBar + ToolbarManager::kMaxUserBars
        && name == QString::number(id);
}

// A command can go on a toolbar only if one of the Groups holds it.
bool IsButton(int id)
{
    for (const ButtonGroup &group : ToolbarManager::Groups())
        if (std::find(group.buttons.begin(), group.buttons.end(), id) != group.buttons.end())
            return true;
    return false;
}

// Known commands only, each once, at most the limit: a damaged or foreign value cannot put
// anything else on a toolbar.
std::vector<int> ParseButtons(const std::string &text)
{
    std::vector<int> buttons;
    // For example, "5, 5,x,,9", with 5 and 9 both in a group, gives {5, 9}: the empty part is
    // skipped, "x" fails toInt and the second 5 is a duplicate.
    const QStringList parts = ToQString(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok && IsButton(id) && std::find(buttons.begin(), buttons.end(), id) == buttons.end())
            buttons.push_back(id);
        // Checked after each part, so parsing stops once kMaxButtons ids are kept.
        if (static_cast<int>(buttons.size()) >= ToolbarManager::kMaxButtons)
            break;
    }
    return buttons;
}

// The form ParseButtons reads back: ids separated by commas with no spaces, and an empty string
// for no buttons.
std::string JoinButtons(const std::vector<int> &buttons)
{
    std::string text;
    for (int id : buttons) {
        if (!text.empty())
            text += ',';
        text += std::to_string(id);
    }
    return text;
}
} // namespace

// Parented to the window, so the manager is deleted with it.
ToolbarManager::ToolbarManager(QMainWindow &window, std::function<QAction *(int)> actionFor,
                               std::function<void(QToolButton *, int)> decorate)
    : QObject(&window),
      window(window),
      actionFor(std::move(actionFor)),
      decorate(std::move(decorate))
{
}

const std::vector<ButtonGroup> &ToolbarManager::Groups()
{
    // Built once. DefaultLayout takes its buttons from these groups by position, Edit first and
    // then Project.
    static const std::vector<ButtonGroup> groups = {
        {"Edit",
         {ID_EDIT_NEW, ID_EDIT_DUPLICATE, ID_EDIT_MOVE_UP, ID_EDIT_MOVE_DOWN, ID_EDIT_DELETE,
          ID_EDIT_UNDO, ID_EDIT_REDO}},
        {"Project",
         {ID_PREVIEW, ID_PREVIEW_STOP, ID_PUBLISH, ID_PREVIEW_EXTERNAL, ID_HELP_CONTENTS,
          ID_HELP_PREVIOUS, ID_HELP_LOCK}},
    };
    return groups;
}

ToolbarLayout ToolbarManager::DefaultLayout()
{
    ToolbarLayout layout;
    // The fields in order are name, title, buttons, visible and builtIn.
    layout.bars.push_back(
        {QString::number(kEditToolBar), QStringLiteral("Edit"), Groups()[0].buttons, true, true});
    layout.bars.push_back({QString::number(kProjectToolBar), QStringLiteral("Project"),
                           Groups()[1].buttons, true, true});
    return layout;
}

QString ToolbarManager::FreeName(const ToolbarLayout &layout)
{
    // Gives the lowest unused id from kFirstUserToolBar up, or an empty string when all
    // kMaxUserBars are taken.
    for (int i = 0; i < kMaxUserBars; ++i) {
        QString name = QString::number(kFirstUserToolBar + i);
        if (!std::any_of(layout.bars.begin(), layout.bars.end(),
                         [&name](const ToolbarSpec &bar) { return bar.name == name; }))
            return name;
    }
    return {};
}

void ToolbarManager::CreateDefaultBars()
{
    for (const ToolbarSpec &spec : DefaultLayout().bars) {
        QToolBar *bar = MakeBar(spec.name, spec.title);
        SetButtons(bar, spec.buttons);
    }
}

QToolBar *ToolbarManager::MakeBar(const QString &name, const QString &title)
{
    auto *bar = new QToolBar(title, &window);
    bar->setObjectName(name);
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    // Uses the same sizes as SetLargeButtons, so a bar made later matches the current option.
    const QSize size = largeButtons ? QSize(40, 32) : QSize(16, 15);
    bar->setIconSize(size);
    window.addToolBar(Qt::TopToolBarArea, bar);
    // Bar, Layout, Apply and SetLargeButtons all work through this list rather than the window's
    // children.
    bars.push_back(bar);
    return bar;
}

QToolBar *ToolbarManager::Bar(const QString &name) const
{
    for (QToolBar *bar : bars)
        if (bar->objectName() == name)
            return bar;
    return nullptr;
}

void ToolbarManager::SetButtons(QToolBar *bar, const std::vector<int> &buttons)
{
    std::vector<int> current;
    for (QAction *action : bar->actions())
        current.push_back(action->data().toInt());
    // An unchanged list leaves the existing buttons and their decoration alone, which matters
    // because ShowButtons calls this on every change in the Options sheet.
    if (current == buttons)
        return;
    bar->clear();
    for (int id : buttons) {
        QAction *action = actionFor(id);
        // Ids with no action are skipped, so Layout may later report fewer buttons than were asked
        // for.
        if (!action)
            continue;
        bar->addAction(action);
        // Only buttons that Qt made as QToolButtons are passed to decorate.
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            decorate(button, id);
    }
}

ToolbarLayout ToolbarManager::Layout() const
{
    ToolbarLayout layout;
    for (QToolBar *bar : bars) {
        ToolbarSpec spec;
        spec.name = bar->objectName();
        spec.title = bar->windowTitle();
        for (QAction *action : bar->actions())
            spec.buttons.push_back(action->data().toInt());
        // This uses the bar's own hidden flag, so a bar in a window that has not been shown yet
        // still counts as visible.
        spec.visible = !bar->isHidden();
        // builtIn is worked out from the name, not stored with the bar.
        spec.builtIn = IsBuiltIn(spec.name);
        layout.bars.push_back(spec);
    }
    layout.showTooltips = showTooltips;
    layout.coolLook = coolLook;
    layout.largeButtons = largeButtons;
    return layout;
}

void ToolbarManager::Apply(const ToolbarLayout &layout)
{
    // Toolbars the layout no longer holds go (the default ones always stay).
    for (auto it = bars.begin(); it != bars.end();) {
        QToolBar *bar = *it;
        const bool kept = std::any_of(
            layout.bars.begin(), layout.bars.end(),
            [bar](const ToolbarSpec &s) { return s.name == bar->objectName(); });
        if (kept || IsBuiltIn(bar->objectName())) {
            ++it;
            continue;
        }
        // The bar leaves the window at once but is deleted later by the event loop.
        window.removeToolBar(bar);
        bar->deleteLater();
        it = bars.erase(it);
    }
    for (const ToolbarSpec &spec : layout.bars) {
        // A name that is neither a default nor a valid user name is ignored, so a layout cannot
        // create any other toolbar.
        if (!IsBuiltIn(spec.name) && !IsUserName(spec.name))
            continue;
        QToolBar *bar = Bar(spec.name);
        if (!bar)
            bar = MakeBar(spec.name, spec.title);
        // The default toolbars keep the names the commands and help know them by.
        if (!IsBuiltIn(spec.name))
            bar->setWindowTitle(spec.title.left(kMaxTitle));
        SetButtons(bar, spec.buttons);
        // resetPlace is honoured only for the default toolbars.
        if (spec.resetPlace && IsBuiltIn(spec.name))
            PutInDefaultPlace(bar);
        bar->setVisible(spec.visible);
    }
    showTooltips = layout.showTooltips;
    coolLook = layout.coolLook;
    // Besides storing the option, this resizes the icons of every bar.
    SetLargeButtons(layout.largeButtons);
}

void ToolbarManager::ShowButtons(const QString &name, const std::vector<int> &buttons)
{
    if (QToolBar *bar = Bar(name))
        SetButtons(bar, buttons);
}

void ToolbarManager::PutInDefaultPlace(QToolBar *bar)
{
    QToolBar *edit = Bar(QString::number(kEditToolBar));
    QToolBar *project = Bar(QString::number(kProjectToolBar));
    const auto atTop = [this](QToolBar *b) {
        return b && window.toolBarArea(b) == Qt::TopToolBarArea && !b->isFloating();
    };
    // "Edit" goes in front of "Project" when "Project" is docked at the top, and otherwise at the
    // end of the top area.
    if (bar == edit) {
        if (atTop(project) && project != bar)
            window.insertToolBar(project, bar);
        else
            window.addToolBar(Qt::TopToolBarArea, bar);
        return;
    }
    // "Project" follows "Edit" on its line. Qt only inserts before a toolbar: so in front of
    // "Edit" first, then "Edit" in front of it again.
    if (!atTop(edit)) {
        window.addToolBar(Qt::TopToolBarArea, bar);
        return;
    }
    // For example, with "Edit" docked at the top, the first insert gives Project, Edit and the
    // second gives Edit, Project.
    window.insertToolBar(edit, bar);
    window.insertToolBar(bar, edit);
}

void ToolbarManager::SetLargeButtons(bool large)
{
    largeButtons = large;
    const QSize size = large ? QSize(40, 32) : QSize(16, 15);
    for (QToolBar *bar : bars)
        bar->setIconSize(size);
}

void ToolbarManager::Save(SettingsStore &settings) const
{
    const ToolbarLayout layout = Layout();
    // Bars are numbered from 1 in list order, and the options are stored as 0 or 1. Visibility and
    // place are left to the window's saved dock state.
    settings.SetInt(kSection, "Bars", static_cast<int>(layout.bars.size()));
    for (std::size_t i = 0; i < layout.bars.size(); ++i) {
        const ToolbarSpec &bar = layout.bars[i];
        const std::string key = "Bar" + std::to_string(i + 1);
        settings.SetString(kSection, key, FromQString(bar.name));
        settings.SetString(kSection, key + "Title", FromQString(bar.title));
        settings.SetString(kSection, key + "Buttons", JoinButtons(bar.buttons));
    }
    settings.SetInt(kSection, "LargeButtons", largeButtons ? 1 : 0);
    settings.SetInt(kSection, "ShowTooltips", showTooltips ? 1 : 0);
    settings.SetInt(kSection, "CoolLook", coolLook ? 1 : 0);
}

void ToolbarManager::Restore(SettingsStore &settings)
{
    // The layout starts from the live bars, so bars missing from the settings keep their state and
    // any missing option key keeps its current value.
    ToolbarLayout layout = Layout();
    if (auto v = settings.GetInt(kSection, "LargeButtons"))
        layout.largeButtons = *v != 0;
    if (auto v = settings.GetInt(kSection, "ShowTooltips"))
        layout.showTooltips = *v != 0;
    if (auto v = settings.GetInt(kSection, "CoolLook"))
        layout.coolLook = *v != 0;

    const int count = settings.GetInt(kSection, "Bars").value_or(0);
    std::set<QString> seen;
    // The saved count is capped at the two defaults plus kMaxUserBars.
    for (int i = 1; i <= std::min(count, 2 + kMaxUserBars); ++i) {
        const std::string key = "Bar" + std::to_string(i);
        const QString name = ToQString(settings.GetString(kSection, key).value_or(std::string()));
        // Invalid names and names already read are skipped, so the first entry for a name wins.
        if ((!IsBuiltIn(name) && !IsUserName(name)) || !seen.insert(name).second)
            continue;
        ToolbarSpec spec;
        spec.name = name;
        spec.builtIn = IsBuiltIn(name);
        spec.title = ToQString(settings.GetString(kSection, key + "Title").value_or(std::string()))
                         .left(kMaxTitle);
        // Default bars always keep their live titles, and an empty user title becomes "Toolbar".
        if (spec.builtIn || spec.title.isEmpty())
            spec.title = spec.builtIn ? Bar(name)->windowTitle() : QStringLiteral("Toolbar");
        spec.buttons = ParseButtons(
            settings.GetString(kSection, key + "Buttons").value_or(std::string()));
        // An existing bar keeps its current visibility. A bar new to the layout is visible by
        // default.
        if (ToolbarSpec *existing = layout.Find(name)) {
            spec.visible = existing->visible;
            *existing = spec;
        } else {
            layout.bars.push_back(spec);
        }
    }
    Apply(layout);
}

} // namespace tickora
