/*
 * Builds the Options dialog's five tabs. The Toolbars and Commands pages both edit this sheet's
 * own toolbars copy by reference. The other three read and write the application through ctx.
 * Switching tabs hands the layout from one toolbar page to the other. accept stores the three
 * application pages together, undoing them all if any page refuses, and then takes the Toolbars
 * tab's controls into the layout.
 */
#include "workspace/dialogs/options/optionssheet.h"

#include "content/application.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/messageids.h"
#include "resources/ids/windowids.h"
#include "resources/stringtable.h"
#include "workspace/dialogs/options/browserpage.h"
#include "workspace/dialogs/options/commandspage.h"
#include "workspace/dialogs/options/configtextpage.h"
#include "workspace/dialogs/options/nonjavapage.h"
#include "workspace/dialogs/options/toolbarspage.h"
#include "workspace/help/helpsystem.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace tickora {

// The toolbar layout is moved into the member `toolbars`, which both toolbar pages reference. It
// must outlive them, and it does, since it is a member of the sheet that owns them.
OptionsSheet::OptionsSheet(const PageContext &context, ToolbarLayout toolbarLayout,
                           std::function<QAction *(int)> actionFor, QWidget *parent)
    : QDialog(parent), toolbars(std::move(toolbarLayout)), ctx(context), tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("optionssheet"));
    setWindowTitle(QStringLiteral("Options"));
    tabs->setObjectName(QStringLiteral("tabs"));

    toolbarsPage = new ToolbarsPage(toolbars, tabs);
    commandsPage = new CommandsPage(toolbars, std::move(actionFor), tabs);
    configText = new ConfigTextPage(ctx, tabs);
    nonJava = new NonJavaPage(ctx, tabs);
    browser = new BrowserPage(ctx, tabs);
    tabs->addTab(toolbarsPage, QStringLiteral("Toolbars"));
    tabs->addTab(commandsPage, ToQString(LoadString(kMsgCommandsCaption)));
    tabs->addTab(configText, QStringLiteral("Configurable Text"));
    tabs->addTab(nonJava, QStringLiteral("Non Java Browsers"));
    tabs->addTab(browser, QStringLiteral("External Browser"));
    // Toolbars made or reset on one tab are the ones the other offers.
    connect(toolbarsPage, &ToolbarsPage::barsChanged, commandsPage, &CommandsPage::Load);
    // Going to Commands first takes the Toolbars tab's checks into the layout so that Load sees
    // them. Going back reloads the Toolbars tab with what the Commands tab changed.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (tabs->widget(index) == commandsPage) {
            toolbarsPage->Take();
            commandsPage->Load();
        } else if (tabs->widget(index) == toolbarsPage) {
            toolbarsPage->Load();
        }
    });

    // OK and Cancel only: the sheet has no Apply, and its help is the F1 key.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(kButtonOk));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(kButtonCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsSheet::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Wide enough for every tab's caption to show, so no tab hides behind scroll arrows.
    resize(std::max(520, tabs->tabBar()->sizeHint().width() + 40), 460);

    // Only these three pages load here; ToolbarsPage loads itself in its constructor.
    configText->Load(ctx.app);
    nonJava->Load(ctx.app);
    browser->Load(ctx.app);
}

void OptionsSheet::accept()
{
    // A refused value on any tab leaves every setting as it was.
    Application &app = ctx.app;
    // This snapshot covers the fields the three Store calls write. A page may refuse after an
    // earlier page has already stored, and the `||` skips the pages after it.
    const auto before = std::make_tuple(app.dayNames, app.monthNames, app.meridiemNames,
                                        app.nonJavaMessage, app.scriptPlayer, app.browserPath,
                                        app.browserLocal, app.browserClassPath);
    if (!configText->Store(app) || !nonJava->Store(app) || !browser->Store(app)) {
        std::tie(app.dayNames, app.monthNames, app.meridiemNames, app.nonJavaMessage,
                 app.scriptPlayer, app.browserPath, app.browserLocal,
                 app.browserClassPath) = before;
        // Returning without accept keeps the sheet open on the refused value.
        return;
    }
    // Taking the controls into the layout here covers checks made on the Toolbars tab since the
    // last tab switch.
    toolbarsPage->Take();
    QDialog::accept();
}

} // namespace tickora
