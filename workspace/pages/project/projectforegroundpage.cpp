/*
 * Builds the project's Foreground page with the same image controls as the Background page, bound
 * to the project's fg fields, with nothing added between the style and the image rows.
 */
#include "workspace/pages/project/projectforegroundpage.h"

#include "content/objectproject.h"
#include "resources/ids/foregroundpageids.h"

namespace tickora {

ProjectForegroundPage::ProjectForegroundPage(const PageContext &context, QWidget *parent)
    : ProjectImagePage(context, kForegroundPage, parent)
{
    // The values follow the order of ProjectImagePage::Layout: three style ids, image, chooser,
    // three horizontal and three vertical alignment ids, two offsets, then the six project fields.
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
    AddImage(layout);
    BuildPage();
}

} // namespace tickora
