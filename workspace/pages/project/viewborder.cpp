/*
 * Builds the Border page with a push-like row of style buttons, size, smoothing, an Automatic
 * switch, three band colours and a frame size and colour, all bound to the project node. Once the
 * page is built, each style button gets a drawn icon in place of its text. Only the Automatic
 * check box triggers the rules; while it is on, the three colours are derived from the node's
 * background and their controls are hidden.
 */
#include "workspace/pages/project/viewborder.h"

#include "content/objectproject.h"
#include "core/colorutils.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace tickora {

namespace {
// Control ids of this page; the style buttons carry their id as object name, which is how they are
// found after Build.
enum : int {
    kSmooth = 1501,
    kTopColor = 1502,
    kMidColor = 1503,
    kBotColor = 1504,
    kStyleNone = 1506,
    kStyleFlat = 1507,
    kStyleBevel = 1508,
    kStylePoint = 1509,
    kStyleRaised = 1510,
    kSize = 1511,
    kTopLabel = 1514,
    kMidLabel = 1515,
    kBotLabel = 1516,
    kFrameSize = 1517,
    kFrameColor = 1518,
    kAutomatic = 1520,
};
// Amount passed to LightenColor and DarkenColor for the automatic top and bottom colours.
constexpr int kAutomaticShade = 200;

// A small picture of each border style around a patch of the default background.
QIcon BorderStyleIcon(int style)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor face(0x88, 0xBD, 0x88), light(Qt::white), dark(Qt::black);
    // The patch leaves a two-pixel margin; a ring at inset n runs from 2+n to 17-n, so inset 1
    // draws a square from 3 to 16.
    p.fillRect(2, 2, 16, 16, face);
    const auto bevel = [&p](int inset, const QColor &topLeft, const QColor &bottomRight) {
        const int lo = 2 + inset, hi = 17 - inset;
        p.setPen(topLeft);
        p.drawLine(lo, lo, hi, lo);
        p.drawLine(lo, lo, lo, hi);
        p.setPen(bottomRight);
        p.drawLine(lo, hi, hi, hi);
        p.drawLine(hi, lo, hi, hi);
    };
    // Style 0 draws no ring; 1 draws two dark rings, 2 two light-over-dark rings, 3 a
    // light-over-dark ring with a reversed ring at inset 2, and 4 adds a face-toned ring inside
    // two light-over-dark rings.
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

ViewBorder::ViewBorder(const PageContext &context, QWidget *parent)
    : ProjectPage(context, 1500, parent)
{
    const int styles[] = {kStyleNone, kStyleFlat, kStyleBevel, kStylePoint, kStyleRaised};
    Add({0, ControlKind::Label, "Style:"});
    Add(PageControl{kStyleNone, ControlKind::Radio}
            .Radios({kStyleNone, kStyleFlat, kStyleBevel, kStylePoint, kStyleRaised},
                    {"None", "Flat", "Bevel", "Point", "Raised"})
            .PushLike()
            .Bind(Field(&ObjectProject::borderStyle)));
    Add({0, ControlKind::Label, "&Size:"});
    Add(PageControl{kSize, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::borderSize))
            .Range(0, 20)
            .Spin());
    Add(PageControl{kSmooth, ControlKind::Check, "Sm&ooth"}.Bind(
        Field(&ObjectProject::borderSmooth)));
    Add(PageControl{kAutomatic, ControlKind::Check, "&Automatic"}
            .Bind(Field(&ObjectProject::borderAuto))
            .OnChange([this] { RunRules(kAutomatic); }));
    Add({kTopLabel, ControlKind::Label, "&Top:"});
    Add(PageControl{kTopColor, ControlKind::Color}.Bind(Field(&ObjectProject::borderTopColor)));
    Add({kMidLabel, ControlKind::Label, "&Middle:"});
    Add(PageControl{kMidColor, ControlKind::Color}.Bind(Field(&ObjectProject::borderMidColor)));
    Add({kBotLabel, ControlKind::Label, "&Bottom:"});
    Add(PageControl{kBotColor, ControlKind::Color}.Bind(Field(&ObjectProject::borderBotColor)));
    Add({0, ControlKind::Label, "&Frame Size:"});
    Add(PageControl{kFrameSize, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::frameSize))
            .Range(0, 10)
            .Spin());
    Add({0, ControlKind::Label, "Frame &Color:"});
    Add(PageControl{kFrameColor, ControlKind::Color}.Bind(Field(&ObjectProject::frameColor)));
    Build();

    // i is both the position in styles and the style drawn, so the kStyleFlat button gets icon 1.
    for (int i = 0; i < 5; ++i) {
        if (auto *b = findChild<QToolButton *>(QString::number(styles[i]))) {
            b->setIcon(BorderStyleIcon(i));
            // Icon only, so the text given through Radios no longer shows.
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
}

void ViewBorder::ApplyRules()
{
    const bool automatic = Value<long long>(kAutomatic) != 0;
    if (automatic) {
        // Derived from the background the node holds, as the generated page derives them.
        const Color background = Project().bgColor;
        // Top and bottom are the node's background passed through LightenColor and DarkenColor
        // with kAutomaticShade; the middle colour is the background itself.
        Member(kTopColor) = static_cast<long long>(LightenColor(background, kAutomaticShade));
        Member(kMidColor) = static_cast<long long>(background);
        Member(kBotColor) = static_cast<long long>(DarkenColor(background, kAutomaticShade));
        // Puts the derived colours into the controls, unless the values just taken were refused.
        RefreshControls();
    }
    // Hidden rather than disabled, so the colours and their labels vanish while Automatic is on
    // and come back when it is off.
    for (int id : {kTopColor, kMidColor, kBotColor, kTopLabel, kMidLabel, kBotLabel})
        SetShown(id, !automatic);
}

} // namespace tickora
