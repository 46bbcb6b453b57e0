/*
 * Builds the Foreground page on the shared image-page engine: one Layout pairs each control id
 * with its ObjectProject field, and AddStyle and then AddImage add the style group and the image
 * group from it before BuildPage lays them out.
 */
#include "workspace/pages/project/viewforeground.h"

#include "content/objectproject.h"
#include "resources/ids/foregroundpageids.h"

namespace tickora {

ViewForeground::ViewForeground(const PageContext &context, QWidget *parent)
    : ViewImagePage(context, kForegroundPage, parent)
{
    const Layout layout{{kForegroundCenter, kForegroundTile, kForegroundScale},
                        kForegroundImage,
                        kForegroundSelect,
                        {kForegroundAlignXLeft, kForegroundAlignXCenter, kForegroundAlignXRight},
                        {kForegroundAlignYTop, kForegroundAlignYCenter, kForegroundAlignYBottom},
                        kForegroundOffsetX,
                        kForegroundOffsetY,
                        &ObjectProject::fgStyle,
                        &ObjectProject::fgImage,
                        &ObjectProject::fgAlignX,
                        &ObjectProject::fgAlignY,
                        &ObjectProject::fgOffsetX,
                        &ObjectProject::fgOffsetY};
    AddStyle(layout);
    // No colour control is added here, so the image group follows the style group directly.
    AddImage(layout);
    BuildPage();
}

} // namespace tickora
