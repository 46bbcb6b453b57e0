/*
 * Edits the message shown where the Java applet can't run and the script player tick box. The
 * constructor lets the base page build the controls, then lays out the explanation, the message,
 * the box and a note, each across the page. Load and Store map the application's scriptPlayer
 * number onto the box. A value other than 0 or 1 survives a Store unless the box is changed.
 */
#include "workspace/dialogs/options/nonjavapage.h"

#include "content/application.h"
#include "resources/ids/nonjavapageids.h"

#include <QGridLayout>
#include <QLabel>

namespace tickora {

NonJavaPage::NonJavaPage(const PageContext &context, QWidget *parent) : PageEngine(context, parent)
{
    setObjectName(QString::number(kNonJavaPage));
    Add({0, ControlKind::Label,
         "The message below will be displayed when viewing the project with non Java enabled "
         "browsers. Delete the message if you do not wish to have it displayed."});
    Add(PageControl{kNonJavaMessage, ControlKind::MultiLineEdit});
    Add(PageControl{kNonJavaScriptPlayer, ControlKind::Check,
                    "Add the script player for today's browsers"});
    Build();
    // The explanation above the message, both across the page, the player's box below.
    QGridLayout *g = Grid();
    // The label is fetched before the grid is emptied. Deleting the layout items below leaves the
    // widgets themselves alive.
    QWidget *explanation = LabelFor(kNonJavaMessage);
    while (g->count() > 0)
        delete g->takeAt(0);
    if (auto *label = qobject_cast<QLabel *>(explanation))
        label->setWordWrap(true);
    g->addWidget(explanation, 0, 0, 1, 2);
    g->addWidget(Control(kNonJavaMessage), 1, 0, 1, 2);
    g->addWidget(Control(kNonJavaScriptPlayer), 2, 0, 1, 2);
    // What unticking costs, where it is decided: such pages need files Tickora does not have.
    auto *note = new QLabel(
        QStringLiteral(
            "Unticked, pages are the Java applet's alone: they need its files "
            "(Tickora.class, Tickora.jar, Tickora.cab and ZeltaJfc3.class), which "
            "Tickora does not include and no browser of today runs. Previews then cannot "
            "be shown, and Copy Locally leaves those files out."),
        this);
    note->setObjectName(QString::number(kNonJavaScriptPlayerNote));
    note->setWordWrap(true);
    g->addWidget(note, 3, 0, 1, 2);
    // Only row 1, the message edit, stretches.
    for (int r = 0; r < g->rowCount(); ++r)
        g->setRowStretch(r, r == 1 ? 1 : 0);
}

void NonJavaPage::Load(const Application &app)
{
    Member(kNonJavaMessage) = app.nonJavaMessage;
    // Any stored value other than 1 shows unticked; for example, 2 shows unticked.
    Member(kNonJavaScriptPlayer) = static_cast<long long>(app.scriptPlayer == 1 ? 1 : 0);
    UpdateData(false);
}

bool NonJavaPage::Store(Application &app)
{
    if (!UpdateData(true))
        return false;
    app.nonJavaMessage = Value<std::string>(kNonJavaMessage);
    // Pages carry the player for 1 only; another stored value stays until the box is changed.
    const long long shown = Value<long long>(kNonJavaScriptPlayer);
    // For example, a stored 2 shown unticked gives shown 0, which equals 0, so the 2 is kept.
    // Ticking the box stores 1.
    if (shown != (app.scriptPlayer == 1 ? 1 : 0))
        app.scriptPlayer = static_cast<int>(shown);
    return true;
}

} // namespace tickora
