/*
 * Fills the project's tab view with its seven pages in tab order and remembers the selected tab
 * from one view to the next. The static index is stored when a view is destroyed and handed back
 * through RememberedTab when the next view is built.
 */
#include "workspace/pages/project/projecttabs.h"

#include "workspace/pages/project/projectbackgroundpage.h"
#include "workspace/pages/project/projectborderpage.h"
#include "workspace/pages/project/projectforegroundpage.h"
#include "workspace/pages/project/projectoutputpage.h"
#include "workspace/pages/project/projectpage.h"
#include "workspace/pages/project/projectscrollpage.h"
#include "workspace/pages/project/projectstylepage.h"

#include <QTabWidget>

namespace tickora {

// Shared by every ProjectTabs; starts on the first tab.
int ProjectTabs::rememberedTab = 0;

ProjectTabs::~ProjectTabs()
{
    // currentIndex is -1 when there is no current tab; that case is stored as 0, so the next view
    // opens on the first tab.
    rememberedTab = Tabs()->currentIndex() < 0 ? 0 : Tabs()->currentIndex();
}

void ProjectTabs::CreatePages()
{
    AddPage(new ProjectPage(ctx), QStringLiteral("Project"),
            QStringLiteral(":/icons/tabproject.svg"));
    AddPage(new ProjectStylePage(ctx), QStringLiteral("Style"),
            QStringLiteral(":/icons/tabstyle.svg"));
    AddPage(new ProjectBackgroundPage(ctx), QStringLiteral("Background"),
            QStringLiteral(":/icons/tabbackground.svg"));
    AddPage(new ProjectForegroundPage(ctx), QStringLiteral("Foreground"),
            QStringLiteral(":/icons/tabforeground.svg"));
    AddPage(new ProjectBorderPage(ctx), QStringLiteral("Border"),
            QStringLiteral(":/icons/tabborder.svg"));
    AddPage(new ProjectScrollPage(ctx), QStringLiteral("Scroll Buttons"),
            QStringLiteral(":/icons/tabscroll.svg"));
    AddPage(new ProjectOutputPage(ctx), QStringLiteral("Output"),
            QStringLiteral(":/icons/taboutput.svg"));
}

} // namespace tickora
