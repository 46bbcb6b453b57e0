/*
 * Answers tooltip events on the watched controls from the help system. The key is the number held
 * in each control's object name. A control without a numeric name, or whose help gives no text,
 * gets its tooltip hidden instead.
 */
#include "workspace/dialogs/dialoghelp.h"

#include "qtplatform/textcodec.h"
#include "workspace/help/helpsystem.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace tickora {

DialogHelp::DialogHelp(HelpSystem &help, QObject *parent) : QObject(parent), help(help) {}

void DialogHelp::Watch(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        control->installEventFilter(this);
}

bool DialogHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto *control = qobject_cast<QWidget *>(watched);
    const int id = control ? control->objectName().toInt() : 0;
    std::string tip;
    if (id != 0 && help.ShowHelpForId(id, &tip, true) && !tip.empty())
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), ToQString(tip), control);
    else
        QToolTip::hideText();
    // Every tooltip event is consumed here, so no tooltip text set on a watched control ever
    // shows.
    return true;
}

} // namespace tickora
