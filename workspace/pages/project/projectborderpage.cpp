/*
 * Builds the project's Border page and keeps its three border colours tied to the background while
 * Automatic is checked. The constructor adds and builds the controls, then gives the push-like
 * style buttons drawn icons. ApplyRules derives the colours from the node's stored background and
 * hides the wells. DeriveValues and AdjustShownValues put the node's stored automatic colours
 * back, so derived colours replace them only when Automatic is newly turned on.
 */
#include "workspace/pages/project/projectborderpage.h"

#include "content/objectproject.h"
#include "core/colorutils.h"
#include "resources/ids/borderpageids.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace tickora {

namespace {
// The same amount is passed to LightenColor for the top colour and to DarkenColor for the bottom
// colour.
constexpr int kAutomaticShade = 200;

// A small picture of each border style around a patch of the default background.
QIcon BorderStyleIcon(int style)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor face(0x88, 0xBD, 0x88), light(Qt::white), dark(Qt::black);
    p.fillRect(2, 2, 16, 16, face);
    // Draws one square outline, inset pixels inside the 16x16 face: top and left edges in topLeft,
    // bottom and right edges in bottomRight. For inset 1, lo is 3 and hi is 16.
    const auto bevel = [&p](int inset, const QColor &topLeft, const QColor &bottomRight) {
        const int lo = 2 + inset, hi = 17 - inset;
        p.setPen(topLeft);
        p.drawLine(lo, lo, hi, lo);
        p.drawLine(lo, lo, lo, hi);
        p.setPen(bottomRight);
        p.drawLine(lo, hi, hi, hi);
        p.drawLine(hi, lo, hi, hi);
    };
    // The argument is a position in the constructor's styles array, not a control id. Position 0
    // leaves the plain face, and the other cases stack two or three outlines; case 3 swaps the
    // colours of its inner outline.
    switch (style) {
    case 1:
        bevel(0, dark, dark);
        bevel(1, dark, dark);
        break;
    case 2:
        bevel(0, light, dark);
        bevel(1, light, dark);
        break;
    case 3:
        bevel(0, light, dark);
        bevel(2, dark, light);
        break;
    case 4:
        bevel(0, light, dark);
        bevel(1, light, dark);
        bevel(2, face.lighter(130), face.darker(150));
        break;
    default:
        break;
    }
    return QIcon(pixmap);
}
} // namespace

ProjectBorderPage::ProjectBorderPage(const PageContext &context, QWidget *parent)
    : ProjectPageBase(context, kBorderPage, parent)
{
    // Order matters: each button gets the icon for its index in this array.
    const int styles[] = {kBorderStyleNone, kBorderStyleFlat, kBorderStyleBevel, kBorderStylePoint,
                          kBorderStyleRaised};
    Add({0, ControlKind::Label, "Style:"});
    Add(PageControl{kBorderStyleNone, ControlKind::Radio}
            .Radios({kBorderStyleNone, kBorderStyleFlat, kBorderStyleBevel, kBorderStylePoint,
                     kBorderStyleRaised},
                    {"None", "Flat", "Bevel", "Point", "Raised"})
            .PushLike()
            .Bind(Field(&ObjectProject::borderStyle)));
    Add({0, ControlKind::Label, "&Size:"});
    Add(PageControl{kBorderSize, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::borderSize))
            .Range(0, 20)
            .Spin());
    Add(PageControl{kBorderSmooth, ControlKind::Check, "Sm&ooth"}.Bind(
        Field(&ObjectProject::borderSmooth)));
    // Toggling Automatic reruns the rules at once, so the wells hide or reappear and the derived
    // colours show.
    Add(PageControl{kBorderAutomatic, ControlKind::Check, "&Automatic"}
            .Bind(Field(&ObjectProject::borderAuto))
            .OnChange([this] { RunRules(kBorderAutomatic); }));
    Add({kBorderTopLabel, ControlKind::Label, "&Top:"});
    Add(PageControl{kBorderTopColor, ControlKind::Color}.Bind(
        Field(&ObjectProject::borderTopColor)));
    Add({kBorderMidLabel, ControlKind::Label, "&Middle:"});
    Add(PageControl{kBorderMidColor, ControlKind::Color}.Bind(
        Field(&ObjectProject::borderMidColor)));
    Add({kBorderBotLabel, ControlKind::Label, "&Bottom:"});
    Add(PageControl{kBorderBotColor, ControlKind::Color}.Bind(
        Field(&ObjectProject::borderBotColor)));
    Add({0, ControlKind::Label, "Frame Si&ze:"});
    Add(PageControl{kBorderFrameSize, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::frameSize))
            .Range(0, 10)
            .Spin());
    Add({0, ControlKind::Label, "Frame &Color:"});
    Add(PageControl{kBorderFrameColor, ControlKind::Color}.Bind(Field(&ObjectProject::frameColor)));
    Build();

    for (int i = 0; i < 5; ++i) {
        // The push-like radios are looked up as tool buttons named by their control id. A button
        // that is not found keeps its caption.
        if (auto *b = findChild<QToolButton *>(QString::number(styles[i]))) {
            b->setIcon(BorderStyleIcon(i));
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
}

void ProjectBorderPage::ApplyRules()
{
    const bool automatic = Value<long long>(kBorderAutomatic) != 0;
    if (automatic) {
        // Derived from the background the node holds, as the generated page derives them.
        const Color background = Project().bgColor;
        Member(kBorderTopColor) = static_cast<long long>(LightenColor(background, kAutomaticShade));
        Member(kBorderMidColor) = static_cast<long long>(background);
        Member(kBorderBotColor) = static_cast<long long>(DarkenColor(background, kAutomaticShade));
        // The members were written directly, so the controls are refreshed to show them.
        RefreshControls();
    }
    // While the colours are derived, the wells and their labels are hidden, not just disabled.
    for (int id : {kBorderTopColor, kBorderMidColor, kBorderBotColor, kBorderTopLabel,
                   kBorderMidLabel, kBorderBotLabel})
        SetShown(id, !automatic);
}

void ProjectBorderPage::AdjustShownValues(std::map<int, PageValue> &values) const
{
    // As DeriveValues: colours derived for the page are never written over automatic ones.
    const auto automatic = std::get_if<long long>(&values[kBorderAutomatic]);
    // Nothing changes unless the values hold Automatic as a set integer and the node itself
    // already stores Automatic as set.
    if (!automatic || *automatic == 0 || Project().borderAuto == 0)
        return;
    values[kBorderTopColor] = static_cast<long long>(Project().borderTopColor);
    values[kBorderMidColor] = static_cast<long long>(Project().borderMidColor);
    values[kBorderBotColor] = static_cast<long long>(Project().borderBotColor);
}

void ProjectBorderPage::DeriveValues()
{
    // While the node already has automatic colours, the derived colours the page shows are not
    // the user's: the page never writes them, so looking at a project does not modify it.
    // Turning automatic on still stores them, and turning it off keeps them as the start.
    if (Value<long long>(kBorderAutomatic) == 0 || Project().borderAuto == 0)
        return;
    // Example: with both set, the lightened and darkened colours that ApplyRules put in the
    // members are replaced by the node's own three colours, so write-back stores what the node
    // already had.
    Member(kBorderTopColor) = static_cast<long long>(Project().borderTopColor);
    Member(kBorderMidColor) = static_cast<long long>(Project().borderMidColor);
    Member(kBorderBotColor) = static_cast<long long>(Project().borderBotColor);
}

} // namespace tickora
