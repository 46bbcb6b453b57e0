#include "workspace/frame/feedimportflow.h"

#include "content/application.h"
#include "content/document.h"
#include "content/documentedit.h"
#include "content/feedheadlines.h"
#include "workspace/dialogs/feedimportdialog.h"

namespace tickora {

bool ImportHeadlinesFromFeed(Application &app, Document &doc, Platform &platform, QWidget *parent)
{
    // The open page's values first, so that the dialog counts the headlines as they are.
    if (!app.CommitPages())
        return false;
    FeedImportDialog dialog(platform, static_cast<int>(FeedHeadlines::InProject(doc).size()),
                            parent);
    if (dialog.exec() != QDialog::Accepted || dialog.Headlines().empty())
        return false;
    // The import is one step of the edit history: the project's headlines as they were and as
    // the import left them. A change the history did not hear of would look undone, and be lost
    // without a word, once the user undoes back past it.
    TreeItem *root = doc.Tree().RootItem();
    const ItemPath selectionBefore = PathOf(doc.Tree().Selected());
    std::vector<std::uint8_t> before = doc.NodeBytes(root, true);
    const FeedHeadlines::Outcome outcome = FeedHeadlines::Import(doc, dialog.Headlines(),
                                                                 dialog.Options());
    if (outcome.added == 0)
        return false;
    doc.SetModifiedFlag(true);
    if (outcome.first)
        doc.Tree().Select(outcome.first);
    doc.Record(ReplacementEdit("Import Headlines from Feed", root, std::move(before),
                               doc.NodeBytes(root, true), true),
               selectionBefore);
    return true;
}

} // namespace tickora
