/*
 * Builds the four headline tabs, Headline, Link, Font and Conditions, each page given the shared
 * context. The class-wide rememberedTab keeps the tab that was current when a view was destroyed,
 * and RememberedTab hands it back for the next view.
 */
#include "workspace/pages/headline/headlinetabs.h"

#include "workspace/pages/headline/headlineconditionspage.h"
#include "workspace/pages/headline/headlinefontpage.h"
#include "workspace/pages/headline/headlinelinkpage.h"
#include "workspace/pages/headline/headlinepage.h"

#include <QTabWidget>

namespace tickora {

// Shared by every HeadlineTabs, starting on the first tab.
int HeadlineTabs::rememberedTab = 0;

HeadlineTabs::~HeadlineTabs()
{
    // currentIndex is -1 when no tab is current, which is stored as 0.
    rememberedTab = Tabs()->currentIndex() < 0 ? 0 : Tabs()->currentIndex();
}

void HeadlineTabs::CreatePages()
{
    // The order here gives the tab indices, so a remembered 2 means Font.
    AddPage(new HeadlinePage(ctx), QStringLiteral("Headline"),
            QStringLiteral(":/icons/tabheadline.svg"));
    AddPage(new HeadlineLinkPage(ctx), QStringLiteral("Link"),
            QStringLiteral(":/icons/tablink.svg"));
    AddPage(new HeadlineFontPage(ctx), QStringLiteral("Font"),
            QStringLiteral(":/icons/tabfont.svg"));
    AddPage(new HeadlineConditionsPage(ctx), QStringLiteral("Conditions"),
            QStringLiteral(":/icons/tabconditions.svg"));
}

} // namespace tickora
