/*
 * Builds the Background page on the shared image-page engine: one Layout pairs the control ids of
 * the style, image, alignment and offset controls with their ObjectProject fields, and both
 * AddStyle and AddImage read from it before BuildPage lays the page out.
 */
#include "workspace/pages/project/viewbackground.h"

#include "content/objectproject.h"
#include "resources/ids/backgroundpageids.h"

namespace tickora {

ViewBackground::ViewBackground(const PageContext &context, QWidget *parent)
    : ViewImagePage(context, kBackgroundPage, parent)
{
    const Layout layout{{kBackgroundCenter, kBackgroundTile, kBackgroundScale},
                        kBackgroundImage,
                        kBackgroundSelect,
                        {kBackgroundAlignXLeft, kBackgroundAlignXCenter, kBackgroundAlignXRight},
                        {kBackgroundAlignYTop, kBackgroundAlignYCenter, kBackgroundAlignYBottom},
                        kBackgroundOffsetX,
                        kBackgroundOffsetY,
                        &ObjectProject::bgStyle,
                        &ObjectProject::bgImage,
                        &ObjectProject::bgAlignX,
                        &ObjectProject::bgAlignY,
                        &ObjectProject::bgOffsetX,
                        &ObjectProject::bgOffsetY};
    AddStyle(layout);
    // Added between AddStyle and AddImage, so the background colour follows the style group in the
    // page's order.
    Add({0, ControlKind::Label, "&Color:"});
    Add(PageControl{kBackgroundColor, ControlKind::Color}.Bind(Field(&ObjectProject::bgColor)));
    AddImage(layout);
    BuildPage();
}

} // namespace tickora
