/*
 * Builds the Cursor action's page: one drop list of fourteen entries bound by position to
 * CursorAction::cursor. Choosing Hand stores 12, so reordering the entries would change what
 * stored values mean.
 */
#include "workspace/pages/actions/cursoractionpage.h"

#include "content/cursoraction.h"
#include "resources/ids/cursorpageids.h"

namespace tickora {

CursorActionPage::CursorActionPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kCursorPage, parent)
{
    // By index; the same numbers as the applet's cursor keywords.
    Add({0, ControlKind::Label, "&Cursor:"});
    Add(PageControl{kCursorList, ControlKind::DropList}
            .Items({"Default", "Cross Hair", "Text", "Wait", "South West Resize",
                    "South East Resize", "North West Resize", "North East Resize", "North Resize",
                    "South Resize", "West Resize", "East Resize", "Hand", "Move"})
            .Bind(Field(&CursorAction::cursor)));
    Build();
}

} // namespace tickora
