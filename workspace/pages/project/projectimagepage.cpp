#include "workspace/pages/project/projectimagepage.h"

#include "content/objectproject.h"
#include "core/pathutils.h"
#include "core/platform.h"

namespace tickora {

namespace {
// The arrows step an offset between -100 and 100; a typed offset may be any integer.
PageControl OffsetEdit(int id, std::int32_t ObjectProject::*field)
{
    return PageControl{id, ControlKind::IntEdit}.Bind(Field(field)).SpinWithin(-100, 100);
}
} // namespace

ProjectImagePage::ProjectImagePage(const PageContext &context, int pageId, QWidget *parent)
    : ProjectPageBase(context, pageId, parent)
{
}

void ProjectImagePage::AddStyle(const Layout &l)
{
    layout = l;
    Add({0, ControlKind::Label, "Image Style:"});
    Add(PageControl{l.styleIds[0], ControlKind::Radio}
            .Radios({l.styleIds[0], l.styleIds[1], l.styleIds[2]}, {"&Normal", "&Tile", "&Scale"})
            .Bind(Field(l.style))
            .OnChange([this] { RunRules(layout.styleIds[0], true); }));
}

void ProjectImagePage::AddImage(const Layout &l)
{
    Add({0, ControlKind::Label, "&Image:"});
    Add(PageControl{l.image, ControlKind::Edit}.Bind(Field(l.file)));
    // The chooser sits at the end of the image's row.
    Add(PageControl{l.select, ControlKind::Button, "..."}
            .OnClick([this] { OnSelectImage(); })
            .Beside());
    Add({0, ControlKind::Label, "Horizontal Alignment:"});
    Add(PageControl{l.alignXIds[0], ControlKind::Radio}
            .Radios({l.alignXIds[0], l.alignXIds[1], l.alignXIds[2]},
                    {"&Left", "&Center", "&Right"})
            .Bind(Field(l.alignX)));
    Add({0, ControlKind::Label, "Vertical Alignment:"});
    Add(PageControl{l.alignYIds[0], ControlKind::Radio}
            .Radios({l.alignYIds[0], l.alignYIds[1], l.alignYIds[2]},
                    {"T&op", "Ce&nter", "&Bottom"})
            .Bind(Field(l.alignY)));
    Add({0, ControlKind::Label, "Offset &X:"});
    Add(OffsetEdit(l.offsetX, l.offX));
    Add({0, ControlKind::Label, "Offset &Y:"});
    Add(OffsetEdit(l.offsetY, l.offY));
}

void ProjectImagePage::BuildPage()
{
    Build();
}

void ProjectImagePage::ApplyRules()
{
    // Alignment and offsets place an image drawn once; a tiled or scaled image has no place.
    const bool normal = Value<long long>(layout.styleIds[0]) == 0;
    for (int id : {layout.alignXIds[0], layout.alignYIds[0], layout.offsetX, layout.offsetY})
        SetEnabled(id, normal);
}

void ProjectImagePage::OnSelectImage()
{
    // A value the user must correct first is not overwritten by the refresh below.
    if (!UpdateData(true))
        return;
    std::string path = ResolveInProgramFolder(Value<std::string>(layout.image));
    FileDialogRequest request;
    request.filter = "Image Files (*.jpg,*.gif)|*.jpg;*.jpeg;*.gif|All Files (*.*)|*.*||";
    if (!ctx.platform.OpenFileDialog(path, request))
        return;
    Member(layout.image) = path;
    UpdateData(false);
}

} // namespace tickora
