/*
 * Builds the Scroll Buttons page from controls bound to the project node and keeps them consistent
 * through two rules. The show check box reruns all rules, while the position list reruns only the
 * position rule, which enables the four coordinate fields. ApplyRules takes the display style from
 * the node; a style that does not scroll forces the check box off and disables it. The check box
 * then gates size, position, colour and, through the position rule, the coordinates.
 */
#include "workspace/pages/project/viewscroll.h"

#include "content/objectproject.h"

#include <QAbstractButton>
#include <QLabel>

namespace tickora {

namespace {
enum : int {
    kSize = 2901,
    kPosition = 2903,
    kUpX = 2904,
    kUpY = 2905,
    kDownX = 2906,
    kDownY = 2907,
    kShow = 2912,
    kColor = 2913,
};
// Index of "Other..." in the position list, the only choice that uses the up and down coordinates.
constexpr long long kPositionOther = 6;

// Fade Page, Typed Page, Fade Single and Typed Single show their headlines without scrolling.
bool StyleScrolls(std::int32_t displayStyle)
{
    // False for styles 2 to 5 and true otherwise, so style 4 gives false and style 8 gives true.
    return displayStyle < 2 || displayStyle > 5;
}
} // namespace

ViewScroll::ViewScroll(const PageContext &context, QWidget *parent)
    : ProjectPage(context, 2900, parent)
{
    Add(PageControl{kShow, ControlKind::Check, "&Show Scroll Buttons"}
            .Bind(Field(&ObjectProject::showScrollButtons))
            .OnChange([this] { RunRules(kShow); }));
    Add({0, ControlKind::Label, "&Position:"});
    Add(PageControl{kPosition, ControlKind::DropList}
            .Items({"Left", "Top Left", "Bottom Left", "Right", "Top Right", "Bottom Right",
                    "Other..."})
            .Bind(Field(&ObjectProject::scrollPosition))
            .OnChange([this] { RunRule(kPosition, [this] { ApplyPositionRule(); }); }));
    Add({0, ControlKind::Label, "&Color:"});
    Add(PageControl{kColor, ControlKind::Color}.Bind(Field(&ObjectProject::scrollColor)));
    Add({0, ControlKind::Label, "Si&ze:"});
    Add(PageControl{kSize, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollSize))
            .Range(3, 100)
            .Spin());
    Add({0, ControlKind::Label, "Up &X:"});
    Add(PageControl{kUpX, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollUpX))
            .Range(0, 1000)
            .Spin());
    Add({0, ControlKind::Label, "Up &Y:"});
    Add(PageControl{kUpY, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollUpY))
            .Range(0, 1000)
            .Spin());
    Add({0, ControlKind::Label, "Down X:"});
    Add(PageControl{kDownX, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollDownX))
            .Range(0, 1000)
            .Spin());
    Add({0, ControlKind::Label, "Down Y:"});
    Add(PageControl{kDownY, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollDownY))
            .Range(0, 1000)
            .Spin());
    Build();

    // The colour label is added with id 0, so it is found through its buddy and hidden together
    // with the colour control.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->buddy() == Control(kColor))
            colorLabel = label;
    }
}

void ViewScroll::ApplyRules()
{
    // The style that counts is the one the node holds, so a style chosen on the Style page takes
    // effect here once the pages were written back.
    const bool scrolls = StyleScrolls(Project().displayStyle);
    if (!scrolls) {
        // The member is cleared as well as the box, so the read of kShow below is zero and the
        // dependent controls are disabled.
        Member(kShow) = 0LL;
        if (auto *check = qobject_cast<QAbstractButton *>(Control(kShow)))
            check->setChecked(false);
    }
    SetEnabled(kShow, scrolls);
    const bool shown = Value<long long>(kShow) != 0;
    SetEnabled(kSize, shown);
    SetEnabled(kPosition, shown);
    SetShown(kColor, shown);
    if (colorLabel)
        colorLabel->setVisible(shown);
    // Called here too, so the coordinates follow the style and the show check box, not only the
    // position list.
    ApplyPositionRule();
}

void ViewScroll::ApplyPositionRule()
{
    // Both conditions are needed; for example position 6 with the buttons not shown leaves all
    // four coordinates disabled.
    const bool coordinates = Value<long long>(kPosition) == kPositionOther
        && Value<long long>(kShow) != 0;
    for (int id : {kUpX, kUpY, kDownX, kDownY})
        SetEnabled(id, coordinates);
}

} // namespace tickora
