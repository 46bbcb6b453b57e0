#pragma once
// OptionsSheet: the "Options" dialog of View > Options...: the toolbars and their buttons, the
// configurable names of days, months and the meridiem, the message for browsers without Java
// and the script player, and the external browser. OK stores every tab's values; Cancel
// leaves the designer as it was. There is no Apply button.

#include "workspace/frame/toolbarlayout.h"
#include "workspace/pagecontext.h"

#include <QDialog>

#include <functional>

class QAction;
class QTabWidget;

namespace tickora {

class BrowserPage;
class CommandsPage;
class ConfigTextPage;
class NonJavaPage;
class ToolbarsPage;

class OptionsSheet : public QDialog
{
    Q_OBJECT
public:
    // `toolbars` is the toolbars as they are; after OK, `toolbars` holds the user's choice.
    OptionsSheet(const PageContext &context, ToolbarLayout toolbars,
                 std::function<QAction *(int id)> actionFor, QWidget *parent = nullptr);

    void accept() override;

    QTabWidget *Tabs() const { return tabs; }
    CommandsPage *Commands() const { return commandsPage; }
    ToolbarLayout toolbars;

private:
    PageContext ctx;
    QTabWidget *tabs;
    ToolbarsPage *toolbarsPage;
    CommandsPage *commandsPage;
    ConfigTextPage *configText;
    NonJavaPage *nonJava;
    BrowserPage *browser;
};

} // namespace tickora
