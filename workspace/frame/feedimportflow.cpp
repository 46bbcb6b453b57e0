#include "workspace/frame/feedimportflow.h"

#include "content/application.h"
#include "content/doc.h"
#include "content/feedheadlines.h"
#include "workspace/dialogs/feedimportdialog.h"

namespace tickora {

bool ImportHeadlinesFromFeed(Application &app, Doc &doc, Platform &platform, QWidget *parent)
{
    // The open page's values first, so that the dialog counts the headlines as they are.
    if (!app.CommitPages())
        return false;
    FeedImportDialog dialog(platform, static_cast<int>(FeedHeadlines::InProject(doc).size()),
                            parent);
    if (dialog.exec() != QDialog::Accepted || dialog.Headlines().empty())
        return false;
    const FeedHeadlines::Outcome outcome = FeedHeadlines::Import(doc, dialog.Headlines(),
                                                                 dialog.Options());
    if (outcome.added == 0)
        return false;
    doc.SetModifiedFlag(true);
    if (outcome.first)
        doc.Tree().Select(outcome.first);
    return true;
}

} // namespace tickora
