#include "workspace/pages/headline/dynamicmenu.h"

#include "content/dynamictext.h"
#include "workspace/textcodec.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace tickora {

namespace {
template <class Edit>
QMenu *BuildMenu(QWidget *parent, Edit *target)
{
    auto *menu = new QMenu(QStringLiteral("Dynamic"), parent);
    menu->setObjectName(QStringLiteral("10102"));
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
    target->textCursor().insertText(ToQString(token));
}

void InsertDynamicToken(QLineEdit *target, int command)
{
    const std::string token = DynamicTextToken(command);
    if (token.empty())
        return;
    target->insert(ToQString(token));
}

} // namespace tickora
