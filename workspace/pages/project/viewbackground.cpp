#include "workspace/pages/project/viewbackground.h"

#include "content/objectproject.h"

namespace tickora {

ViewBackground::ViewBackground(const PageContext &context, QWidget *parent)
    : ViewImagePage(context, 2400, parent)
{
    const Layout layout{{2404, 2405, 2406},
                        2402,
                        2403,
                        {2409, 2410, 2411},
                        {2412, 2413, 2414},
                        2407,
                        2408,
                        &ObjectProject::bgStyle,
                        &ObjectProject::bgImage,
                        &ObjectProject::bgAlignX,
                        &ObjectProject::bgAlignY,
                        &ObjectProject::bgOffsetX,
                        &ObjectProject::bgOffsetY};
    AddStyle(layout);
    Add({0, ControlKind::Label, "&Color:"});
    Add(PageControl{2401, ControlKind::Color}.Bind(Field(&ObjectProject::bgColor)));
    AddImage(layout);
    BuildPage();
}

} // namespace tickora
