/*
 * Lays out the External Browser tab and moves its three settings between an Application and the
 * page's controls. PageEngine builds the controls from the Add list in Build. The constructor then
 * empties the grid and places them again row by row. Load, Store and ChooseBrowser go through the
 * engine's member values and UpdateData.
 */
#include "workspace/dialogs/options/browserpage.h"

#include "content/application.h"
#include "core/platform.h"
#include "resources/ids/browserpageids.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tickora {

namespace {
// Programs here have no extension, so every file comes first; a default extension would be
// added to whatever program is picked ("firefox" would come back as "firefox.exe").
const char *const kProgramFilter =
    "All Files (*.*)|*.*|Executable Files (*.exe, *.com)|*.exe;*.com||";
} // namespace

BrowserPage::BrowserPage(const PageContext &context, QWidget *parent) : PageEngine(context, parent)
{
    setObjectName(QString::number(kBrowserPage));
    // Id 0: a plain explanation with no value behind it.
    Add({0, ControlKind::Label,
         "If the Browser field is not set, the default system browser will "
         "be used."});
    Add({0, ControlKind::Label, "&Browser:"});
    Add(PageControl{kBrowserProgram, ControlKind::Edit});
    Add(PageControl{kBrowserSelect, ControlKind::Button, "..."}.OnClick(
        [this] { ChooseBrowser(); }));
    Add({0, ControlKind::Label,
         "If your browser fails to load a local file specified as a URL address (eg. Microsoft "
         "Internet Explorer), try clicking the 'Pass as local file' checkbox instead."});
    Add(PageControl{kBrowserLocal, ControlKind::Check, "&Pass as local file"});
    Add({0, ControlKind::Label,
         "If images fail to load when previewing your project in an "
         "external browser, try checking the box below:"});
    Add(PageControl{kBrowserClassPath, ControlKind::Check, "&Set classpath environment variable"});
    Build();

    // Each explanation across the page above what it explains; "..." beside the browser path.
    QGridLayout *g = Grid();
    QList<QWidget *> order;
    // Each layout item is taken out and deleted, but its widget stays alive and is collected in
    // the order the controls were added.
    while (g->count() > 0) {
        QLayoutItem *item = g->takeAt(0);
        if (item->widget())
            order << item->widget();
        delete item;
    }
    auto *select = static_cast<QPushButton *>(Control(kBrowserSelect));
    select->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    select->setAutoDefault(false);
    select->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    int row = 0;
    for (QWidget *w : order) {
        auto *label = qobject_cast<QLabel *>(w);
        // The Browser label shares a row with the edit (column 1) and the "..." button (column 2);
        // only the button moves on to the next row.
        if (label && label->buddy() == Control(kBrowserProgram)) {
            g->addWidget(label, row, 0);
        } else if (label) {
            label->setWordWrap(true);
            // Every other label is an explanation spanning all three columns on a row of its own.
            g->addWidget(label, row++, 0, 1, 3);
        } else if (w == Control(kBrowserProgram)) {
            g->addWidget(w, row, 1);
        } else if (w == select) {
            g->addWidget(w, row++, 2);
        } else {
            g->addWidget(w, row++, 0, 1, 3);
        }
    }
    // Clears any stretch on the rows in use, then gives it all to the empty row after the last, so
    // the controls keep to the top of the page.
    for (int r = 0; r < g->rowCount(); ++r)
        g->setRowStretch(r, 0);
    g->setRowStretch(row, 1);
    g->setColumnStretch(1, 1);
}

void BrowserPage::Load(const Application &app)
{
    Member(kBrowserProgram) = app.browserPath;
    // The check boxes are held as long long members; Store casts them back to int.
    Member(kBrowserLocal) = static_cast<long long>(app.browserLocal);
    Member(kBrowserClassPath) = static_cast<long long>(app.browserClassPath);
    UpdateData(false);
}

bool BrowserPage::Store(Application &app)
{
    // If UpdateData(true) fails, Store returns false and the Application is left unchanged.
    if (!UpdateData(true))
        return false;
    app.browserPath = Value<std::string>(kBrowserProgram);
    app.browserLocal = static_cast<int>(Value<long long>(kBrowserLocal));
    app.browserClassPath = static_cast<int>(Value<long long>(kBrowserClassPath));
    return true;
}

void BrowserPage::ChooseBrowser()
{
    // Takes the typed path first, so the file dialog starts from it; if UpdateData fails, no
    // dialog opens.
    if (!UpdateData(true))
        return;
    std::string path = Value<std::string>(kBrowserProgram);
    FileDialogRequest request;
    request.filter = kProgramFilter;
    if (!ctx.platform.OpenFileDialog(path, request))
        return;
    // The chosen program replaces the field only when the dialog was accepted.
    Member(kBrowserProgram) = path;
    UpdateData(false);
}

} // namespace tickora
