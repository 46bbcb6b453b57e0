#include "workspace/dialogs/options/nonjavapage.h"

#include "core/app.h"

#include <QGridLayout>
#include <QLabel>

namespace tickora {

namespace {
enum : int { kPage = 2600, kMessage = 2601, kScriptPlayer = 2602 };
} // namespace

NonJavaPage::NonJavaPage(const PageContext &context, QWidget *parent) : PageEngine(context, parent)
{
    setObjectName(QString::number(kPage));
    Add({0, ControlKind::Label,
         "The message below will be displayed when viewing the project with non Java enabled "
         "browsers. Delete the message if you do not wish to have it displayed."});
    Add(PageControl{kMessage, ControlKind::MultiLineEdit});
    Add(PageControl{kScriptPlayer, ControlKind::Check,
                    "Add the script player for today's browsers"});
    Build();
    // The explanation above the message, both across the page, the player's box below.
    QGridLayout *g = Grid();
    QWidget *explanation = LabelFor(kMessage);
    while (g->count() > 0)
        delete g->takeAt(0);
    if (auto *label = qobject_cast<QLabel *>(explanation))
        label->setWordWrap(true);
    g->addWidget(explanation, 0, 0, 1, 2);
    g->addWidget(Control(kMessage), 1, 0, 1, 2);
    g->addWidget(Control(kScriptPlayer), 2, 0, 1, 2);
    for (int r = 0; r < g->rowCount(); ++r)
        g->setRowStretch(r, r == 1 ? 1 : 0);
}

void NonJavaPage::Load(const App &app)
{
    Member(kMessage) = app.nonJavaMessage;
    Member(kScriptPlayer) = static_cast<long long>(app.scriptPlayer == 1 ? 1 : 0);
    UpdateData(false);
}

bool NonJavaPage::Store(App &app)
{
    if (!UpdateData(true))
        return false;
    app.nonJavaMessage = Value<std::string>(kMessage);
    // Pages carry the player for 1 only; another stored value stays until the box is changed.
    const long long shown = Value<long long>(kScriptPlayer);
    if (shown != (app.scriptPlayer == 1 ? 1 : 0))
        app.scriptPlayer = static_cast<int>(shown);
    return true;
}

} // namespace tickora
