/*
 * Builds the Internet action's page: an edit for the URL and a sorted, editable combo for the
 * target. The combo offers the four standard frame names and also takes any typed name.
 */
#include "workspace/pages/actions/internetactionpage.h"

#include "content/internetaction.h"
#include "resources/ids/internetpageids.h"

namespace tickora {

InternetActionPage::InternetActionPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kInternetPage, parent)
{
    Add({0, ControlKind::Label, "&URL:"});
    Add(PageControl{kInternetUrl, ControlKind::Edit}.Bind(Field(&InternetAction::url)));
    Add({0, ControlKind::Label, "&Target (Frame):"});
    Add(PageControl{kInternetTarget, ControlKind::ComboText}
            .Items({"_self", "_parent", "_top", "_blank"})
            .Sorted()
            .Bind(Field(&InternetAction::target)));
    Build();
}

} // namespace tickora
