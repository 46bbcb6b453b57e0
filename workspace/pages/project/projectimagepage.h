#pragma once
// ProjectImagePage: the layout and rules that the Background and Foreground pages share: an image
// style (normal, tile, scale), the image file with its chooser, the alignment and the offsets,
// which only the normal style uses.

#include "workspace/pages/project/projectpagebase.h"

#include <cstdint>
#include <string>

namespace tickora {

class ProjectImagePage : public ProjectPageBase
{
    Q_OBJECT
public:
    // The control ids and project fields of one image.
    struct Layout {
        int styleIds[3];
        int image, select;
        int alignXIds[3];
        int alignYIds[3];
        int offsetX, offsetY;
        std::int32_t ObjectProject::*style;
        std::string ObjectProject::*file;
        std::int32_t ObjectProject::*alignX;
        std::int32_t ObjectProject::*alignY;
        std::int32_t ObjectProject::*offX;
        std::int32_t ObjectProject::*offY;
    };

protected:
    ProjectImagePage(const PageContext &context, int pageId, QWidget *parent);
    // Adds the image's controls; a page may add its own (the background colour) in between.
    void AddStyle(const Layout &layout);
    void AddImage(const Layout &layout);
    void BuildPage();

    void ApplyRules() override;

private:
    void OnSelectImage();

    Layout layout{};
};

} // namespace tickora
