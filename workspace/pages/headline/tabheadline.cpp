/*
 * Builds the four headline tabs, Headline, Link, Font and Conditions, from the View pages. The
 * class-wide rememberedTab stores the current tab when a view is destroyed, and RememberedTab
 * returns it for the next one.
 */
#include "workspace/pages/headline/tabheadline.h"

#include "workspace/pages/headline/viewconditions.h"
#include "workspace/pages/headline/viewfont.h"
#include "workspace/pages/headline/viewheadline.h"
#include "workspace/pages/headline/viewlink.h"

#include <QTabWidget>

namespace tickora {

// Kept apart from HeadlineTabs::rememberedTab; each class has its own.
int TabHeadline::rememberedTab = 0;

TabHeadline::~TabHeadline()
{
    // A current index of -1, when no tab is current, is stored as 0.
    rememberedTab = Tabs()->currentIndex() < 0 ? 0 : Tabs()->currentIndex();
}

void TabHeadline::CreatePages()
{
    // The order gives the indices: a remembered 3 means Conditions.
    AddPage(new ViewHeadline(ctx), QStringLiteral("Headline"),
            QStringLiteral(":/icons/tabheadline.svg"));
    AddPage(new ViewLink(ctx), QStringLiteral("Link"), QStringLiteral(":/icons/tablink.svg"));
    AddPage(new ViewFont(ctx), QStringLiteral("Font"), QStringLiteral(":/icons/tabfont.svg"));
    AddPage(new ViewConditions(ctx), QStringLiteral("Conditions"),
            QStringLiteral(":/icons/tabconditions.svg"));
}

} // namespace tickora
