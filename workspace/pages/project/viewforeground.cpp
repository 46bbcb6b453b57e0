#include "workspace/pages/project/viewforeground.h"

#include "content/objectproject.h"

namespace tickora {

ViewForeground::ViewForeground(const PageContext &context, QWidget *parent)
    : ViewImagePage(context, 1901, parent)
{
    const Layout layout{{1904, 1905, 1906},
                        1902,
                        1903,
                        {1907, 1908, 1909},
                        {1910, 1911, 1912},
                        1913,
                        1914,
                        &ObjectProject::fgStyle,
                        &ObjectProject::fgImage,
                        &ObjectProject::fgAlignX,
                        &ObjectProject::fgAlignY,
                        &ObjectProject::fgOffsetX,
                        &ObjectProject::fgOffsetY};
    AddStyle(layout);
    AddImage(layout);
    BuildPage();
}

} // namespace tickora
