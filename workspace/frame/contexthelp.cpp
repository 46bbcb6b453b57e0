/*
 * Works as an application-wide event filter plus two entry points. Enter switches on context-help
 * mode with a question-mark cursor; in that mode the next widget click, or a command passed to
 * TakeCommand, shows help for an id, and Leave ends the mode. Outside the mode the filter still
 * handles F1 in menus, and tooltip and leave events on tool buttons named "button" followed by an
 * id. active and swallowRelease carry the state between events.
 */
#include "workspace/frame/contexthelp.h"

#include "qtplatform/textcodec.h"
#include "resources/ids/commandids.h"
#include "resources/stringtable.h"
#include "workspace/help/helpsystem.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

namespace tickora {

ContextHelp::ContextHelp(HelpSystem &help, std::function<bool()> showTooltips, QObject *parent)
    : QObject(parent), help(help), showTooltips(std::move(showTooltips))
{
}

void ContextHelp::Enter()
{
    // Override cursors stack and each restore pops one, so a second Enter must not push another.
    if (active)
        return;
    active = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void ContextHelp::Leave()
{
    active = false;
    QApplication::restoreOverrideCursor();
}

bool ContextHelp::TakeCommand(int id)
{
    // The context-help command itself is never taken, so choosing it again reaches its own
    // handler.
    if (!active || id == ID_CONTEXT_HELP)
        return false;
    Leave();
    help.ShowHelpForId(id, nullptr, false);
    return true;
}

bool ContextHelp::HandleClick(QObject *watched)
{
    Leave();
    // This walks from the clicked widget up through its parents until a name, less any "button"
    // prefix, is a positive id that has help, and it stops at the window. "button123" gives 123.
    // The click is consumed even when no help is found.
    for (auto *w = qobject_cast<QWidget *>(watched); w; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.startsWith(QLatin1String("button")))
            name = name.mid(6);
        bool ok = false;
        const int id = name.toInt(&ok);
        if (ok && id > 0 && help.ShowHelpForId(id, nullptr, false))
            break;
        if (w->isWindow())
            break;
    }
    return true;
}

// F1 on a highlighted menu item explains that command; an open menu keeps the key from the
// Help shortcut, so it is taken here.
bool ContextHelp::HandleMenuHelpKey(QObject *watched, QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    const QAction *item = menu->activeAction();
    const int id = item ? item->data().toInt() : 0;
    if (id <= 0 || LoadString(id).empty())
        return false;
    // Every open popup, including nested submenus, is closed before the help appears.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    help.ShowHelpForId(id, nullptr, false);
    return true;
}

bool ContextHelp::HandleButton(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    if (!button || !button->objectName().startsWith(QLatin1String("button")))
        return false;
    if (event->type() == QEvent::ToolTip) {
        // mid(6) drops "button"; a name with no number after it gives 0.
        const int id = button->objectName().mid(6).toInt();
        std::string tip;
        help.ShowHelpForId(id, &tip, true);
        // The status-line text comes from the call above even when tooltips are off; only the
        // tooltip depends on showTooltips.
        if (showTooltips() && !tip.empty())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), ToQString(tip),
                               button);
        return true;
    }
    if (event->type() == QEvent::Leave)
        help.ShowIdleText();
    return false;
}

bool ContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && HandleMenuHelpKey(watched, event))
        return true;
    if (active && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        // The release that follows the consumed press is eaten too, so the widget never sees half
        // a click; HandleClick has already left the mode.
        swallowRelease = true;
        return HandleClick(watched);
    }
    if (swallowRelease && event->type() == QEvent::MouseButtonRelease && watched->isWidgetType()) {
        swallowRelease = false;
        return true;
    }
    // Escape leaves the mode without showing any help.
    if (active && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        Leave();
        return true;
    }
    if (HandleButton(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace tickora
