/*
 * Fills the project's tab view with the seven View pages in tab order and keeps the selected tab
 * across views. The static index is written in the destructor and read back through RememberedTab
 * when the next view creates its pages.
 */
#include "workspace/pages/project/tabproject.h"

#include "workspace/pages/project/viewbackground.h"
#include "workspace/pages/project/viewborder.h"
#include "workspace/pages/project/viewforeground.h"
#include "workspace/pages/project/viewoutput.h"
#include "workspace/pages/project/viewproject.h"
#include "workspace/pages/project/viewscroll.h"
#include "workspace/pages/project/viewstyle.h"

#include <QTabWidget>

namespace tickora {

// One value for all TabProject views, starting at the first tab.
int TabProject::rememberedTab = 0;

TabProject::~TabProject()
{
    // A missing current tab, where currentIndex is -1, is stored as 0 so the next view never gets
    // a negative index.
    rememberedTab = Tabs()->currentIndex() < 0 ? 0 : Tabs()->currentIndex();
}

void TabProject::CreatePages()
{
    AddPage(new ViewProject(ctx), QStringLiteral("Project"),
            QStringLiteral(":/icons/tabproject.svg"));
    AddPage(new ViewStyle(ctx), QStringLiteral("Style"), QStringLiteral(":/icons/tabstyle.svg"));
    AddPage(new ViewBackground(ctx), QStringLiteral("Background"),
            QStringLiteral(":/icons/tabbackground.svg"));
    AddPage(new ViewForeground(ctx), QStringLiteral("Foreground"),
            QStringLiteral(":/icons/tabforeground.svg"));
    AddPage(new ViewBorder(ctx), QStringLiteral("Border"), QStringLiteral(":/icons/tabborder.svg"));
    AddPage(new ViewScroll(ctx), QStringLiteral("Scroll Buttons"),
            QStringLiteral(":/icons/tabscroll.svg"));
    AddPage(new ViewOutput(ctx), QStringLiteral("Output"), QStringLiteral(":/icons/taboutput.svg"));
}

} // namespace tickora
