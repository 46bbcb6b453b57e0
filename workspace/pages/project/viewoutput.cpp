/*
 * Builds the Output page: reading input details from a file, tokenizing, exporting all tokens,
 * refresh rate and code base, all bound to the project node. The input file and reload interval
 * are held by hidden label controls, so they are taken and written like the other values but
 * edited only in the Input Details dialog that the Details button opens. The read-from-file check
 * box reruns the rule that enables that button.
 */
#include "workspace/pages/project/viewoutput.h"

#include "content/objectproject.h"
#include "workspace/pages/project/inputdetailsdialog.h"

#include <QGridLayout>

namespace tickora {

namespace {
enum : int {
    kInputFile = 1002,
    kReloadInterval = 1003,
    kTokenize = 2501,
    kRefresh = 2502,
    kReadFile = 2503,
    kDetails = 2504,
    kCodeBase = 2506,
    kExportAll = 3024,
};
} // namespace

ViewOutput::ViewOutput(const PageContext &context, QWidget *parent)
    : ProjectPage(context, 2500, parent)
{
    Add(PageControl{kReadFile, ControlKind::Check, "&Read input details from a file"}
            .Bind(Field(&ObjectProject::readFromFile))
            .OnChange([this] { RunRules(kReadFile); }));
    Add(PageControl{kDetails, ControlKind::Button, "&Details..."}.OnClick([this] { OnDetails(); }));
    Add(PageControl{kTokenize, ControlKind::Check, "&Tokenize/Compress"}.Bind(
        Field(&ObjectProject::tokenize)));
    Add(PageControl{kExportAll, ControlKind::Check, "&Export All Tokens"}.Bind(
        Field(&ObjectProject::exportAllTokens)));
    Add({0, ControlKind::Label, "Refresh R&ate (seconds):"});
    Add(PageControl{kRefresh, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::refreshRate))
            .Range(0, 3600)
            .Spin());
    Add({0, ControlKind::Label, "Relative Server &Path (Code Base):"});
    Add(PageControl{kCodeBase, ControlKind::Edit}.Bind(Field(&ObjectProject::codeBase)));
    // The input file's name and interval have no control on the page: the Input Details dialog
    // edits them, and the page keeps them until it writes back.
    Add(PageControl{kInputFile, ControlKind::Label}.Bind(Field(&ObjectProject::inputFile)));
    Add(PageControl{kReloadInterval, ControlKind::Label}.Bind(
        Field(&ObjectProject::reloadInterval)));
    Build();
    // The Details button belongs to the check box that enables it.
    int row, column, rowSpan, columnSpan;
    // The check box's row is looked up first, so both widgets can be put back on that row: the
    // check box in column 0 and the button left-aligned in column 1.
    grid->getItemPosition(grid->indexOf(Control(kReadFile)), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(Control(kReadFile));
    grid->removeWidget(Control(kDetails));
    grid->addWidget(Control(kReadFile), row, 0);
    grid->addWidget(Control(kDetails), row, 1, Qt::AlignLeft);
    // Hidden after Build, so they keep their bound values without showing on the page.
    SetShown(kInputFile, false);
    SetShown(kReloadInterval, false);
}

void ViewOutput::ApplyRules()
{
    SetEnabled(kDetails, Value<long long>(kReadFile) != 0);
}

void ViewOutput::OnDetails()
{
    // The dialog starts from the page's values, so details edited earlier and not yet written back
    // are shown again.
    InputDetailsDialog dialog(ctx, this);
    dialog.inputFile = Value<std::string>(kInputFile);
    dialog.reloadInterval = static_cast<std::int32_t>(Value<long long>(kReloadInterval));
    // Cancelling leaves both members as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    Member(kInputFile) = dialog.inputFile;
    // Stored as long long, like the value the dialog was given on opening.
    Member(kReloadInterval) = static_cast<long long>(dialog.reloadInterval);
}

} // namespace tickora
