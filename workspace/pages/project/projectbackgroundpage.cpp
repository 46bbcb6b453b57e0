/*
 * Builds the project's Background page from the shared image-page parts: the style radios, then a
 * colour well bound to the project's background colour, then the image file, alignment and
 * offsets. One Layout ties this page's control ids to the project's bg fields and is passed to
 * both adders.
 */
#include "workspace/pages/project/projectbackgroundpage.h"

#include "content/objectproject.h"
#include "resources/ids/backgroundpageids.h"

namespace tickora {

ProjectBackgroundPage::ProjectBackgroundPage(const PageContext &context, QWidget *parent)
    : ProjectImagePage(context, kBackgroundPage, parent)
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
    // The colour is added between AddStyle and AddImage, so its row sits between the style and the
    // image rows.
    Add({0, ControlKind::Label, "&Color:"});
    Add(PageControl{kBackgroundColor, ControlKind::Color}.Bind(Field(&ObjectProject::bgColor)));
    AddImage(layout);
    BuildPage();
}

} // namespace tickora
