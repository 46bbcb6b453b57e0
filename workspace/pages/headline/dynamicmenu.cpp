#include "workspace/pages/headline/dynamicmenu.h"

#include "content/dynamictext.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/windowids.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace tickora {

namespace {
template<class Edit> QMenu *BuildMenu(QWidget *parent, Edit *target)
{
    auto *menu = new QMenu(QStringLiteral("Dynamic"), parent);
    menu->setObjectName(QString::number(kDynamicTextMenu));
    for (const DynamicMenuItem &item : DynamicMenuItems()) {
        // The menu texts double an ampersand to show one, as Qt menus do too.
        QAction *action = menu->addAction(ToQString(item.menuText));
        action->setObjectName(QString::number(item.command));
        action->setData(item.command);
        const int command = item.command;
        QObject::connect(action, &QAction::triggered, target,
                         [target, command] { InsertDynamicToken(target, command); });
        if (item.separatorAfter)
            menu->addSeparator();
    }
    return menu;
}
} // namespace

QMenu *CreateDynamicMenu(QWidget *parent, QPlainTextEdit *target)
{
    return BuildMenu(parent, target);
}

QMenu *CreateDynamicMenu(QWidget *parent, QLineEdit *target)
{
    return BuildMenu(parent, target);
}

void InsertDynamicToken(QPlainTextEdit *target, int command)
{
    const std::string token = DynamicTextToken(command);
    if (token.empty())
        return;
    // The token replaces the selection as one undoable edit; the caret follows it and the
    // focus goes back to the text, so the user types on where the token ends.
    QTextCursor cursor = target->textCursor();
    cursor.insertText(ToQString(token));
    target->setTextCursor(cursor);
    target->setFocus(Qt::OtherFocusReason);
}

void InsertDynamicToken(QLineEdit *target, int command)
{
    const std::string token = DynamicTextToken(command);
    if (token.empty())
        return;
    target->insert(ToQString(token));
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace tickora
