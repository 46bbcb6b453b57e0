/*
 * Builds the project's Output page, whose Details button opens the Input Details dialog for the
 * input file and its reload interval. Those two values live in hidden label controls bound to the
 * project. They therefore go through the page's ordinary load and write-back, while the dialog
 * changes only the page's members.
 */
#include "workspace/pages/project/projectoutputpage.h"

#include "content/objectproject.h"
#include "resources/ids/inputdetailsids.h"
#include "resources/ids/outputpageids.h"
#include "workspace/pages/project/inputdetailsdialog.h"

#include <QGridLayout>

namespace tickora {

ProjectOutputPage::ProjectOutputPage(const PageContext &context, QWidget *parent)
    : ProjectPageBase(context, kOutputPage, parent)
{
    Add(PageControl{kOutputReadFile, ControlKind::Check, "&Read input details from a file"}
            .Bind(Field(&ObjectProject::readFromFile))
            .OnChange([this] { RunRules(kOutputReadFile); }));
    Add(PageControl{kOutputDetails, ControlKind::Button, "&Details..."}.OnClick(
        [this] { OnDetails(); }));
    Add(PageControl{kOutputTokenize, ControlKind::Check, "&Tokenize/Compress"}.Bind(
        Field(&ObjectProject::tokenize)));
    Add(PageControl{kOutputExportAll, ControlKind::Check, "E&xport All Tokens"}.Bind(
        Field(&ObjectProject::exportAllTokens)));
    Add({0, ControlKind::Label, "Refresh R&ate (seconds):"});
    Add(PageControl{kOutputRefresh, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::refreshRate))
            .Range(0, 3600)
            .Spin());
    Add({0, ControlKind::Label, "Relative Server &Path (Code Base):"});
    Add(PageControl{kOutputCodeBase, ControlKind::Edit}.Bind(Field(&ObjectProject::codeBase)));
    // The input file's name and interval have no control on the page: the Input Details dialog
    // edits them, and the page keeps them until it writes back.
    Add(PageControl{kInputDetailsFile, ControlKind::Label}.Bind(Field(&ObjectProject::inputFile)));
    Add(PageControl{kInputDetailsInterval, ControlKind::Label}.Bind(
        Field(&ObjectProject::reloadInterval)));
    Build();
    // The Details button belongs to the check box that enables it.
    int row, column, rowSpan, columnSpan;
    // The check box keeps its row. The Details button moves out of its own row into column 1 of
    // that row.
    grid->getItemPosition(grid->indexOf(Control(kOutputReadFile)), &row, &column, &rowSpan,
                          &columnSpan);
    grid->removeWidget(Control(kOutputReadFile));
    grid->removeWidget(Control(kOutputDetails));
    grid->addWidget(Control(kOutputReadFile), row, 0);
    grid->addWidget(Control(kOutputDetails), row, 1, Qt::AlignLeft);
    SetShown(kInputDetailsFile, false);
    SetShown(kInputDetailsInterval, false);
}

void ProjectOutputPage::ApplyRules()
{
    // Details can be used only while reading from a file is checked.
    SetEnabled(kOutputDetails, Value<long long>(kOutputReadFile) != 0);
}

void ProjectOutputPage::OnDetails()
{
    // The dialog starts from the values the page currently holds for the file and interval.
    InputDetailsDialog dialog(ctx, this);
    dialog.inputFile = Value<std::string>(kInputDetailsFile);
    dialog.reloadInterval = static_cast<std::int32_t>(Value<long long>(kInputDetailsInterval));
    // Cancel or closing the dialog leaves the page untouched. On OK only the page's members
    // change; the node gets them when the page writes back.
    if (dialog.exec() != QDialog::Accepted)
        return;
    Member(kInputDetailsFile) = dialog.inputFile;
    Member(kInputDetailsInterval) = static_cast<long long>(dialog.reloadInterval);
}

} // namespace tickora
