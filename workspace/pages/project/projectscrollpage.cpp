/*
 * Builds the Scroll Buttons page from controls bound to the project node and keeps them consistent
 * through two rules. Changing the show check box reruns all rules, while changing the position
 * reruns only the position rule, which enables the four coordinate fields. ApplyRules takes the
 * display style from the node, so a style that does not scroll forces the check box off and
 * disables it. The check box's value then gates size, position, colour and, through the position
 * rule, the coordinates.
 */
#include "workspace/pages/project/projectscrollpage.h"

#include "content/objectproject.h"
#include "resources/ids/scrollpageids.h"

#include <QAbstractButton>
#include <QLabel>

namespace tickora {

namespace {
// Index of "Other..." in the position list; only that choice enables the up and down coordinates.
constexpr long long kPositionOther = 6;

// Fade Page, Typed Page, Fade Single and Typed Single show their headlines without scrolling.
bool StyleScrolls(std::int32_t displayStyle)
{
    // Styles 2 to 5 do not scroll; 0, 1 and 6 upward do, so 3 gives false and 7 gives true.
    return displayStyle < 2 || displayStyle > 5;
}
} // namespace

ProjectScrollPage::ProjectScrollPage(const PageContext &context, QWidget *parent)
    : ProjectPageBase(context, kScrollPage, parent)
{
    Add(PageControl{kScrollShow, ControlKind::Check, "&Show Scroll Buttons"}
            .Bind(Field(&ObjectProject::showScrollButtons))
            .OnChange([this] { RunRules(kScrollShow); }));
    Add({0, ControlKind::Label, "&Position:"});
    Add(PageControl{kScrollPosition, ControlKind::DropList}
            .Items({"Left", "Top Left", "Bottom Left", "Right", "Top Right", "Bottom Right",
                    "Other..."})
            .Bind(Field(&ObjectProject::scrollPosition))
            .OnChange([this] { RunRule(kScrollPosition, [this] { ApplyPositionRule(); }); }));
    Add({0, ControlKind::Label, "&Color:"});
    Add(PageControl{kScrollColor, ControlKind::Color}.Bind(Field(&ObjectProject::scrollColor)));
    Add({0, ControlKind::Label, "Si&ze:"});
    Add(PageControl{kScrollSize, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollSize))
            .Range(3, 100)
            .Spin());
    Add({0, ControlKind::Label, "Up &X:"});
    Add(PageControl{kScrollUpX, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollUpX))
            .Range(0, 1000)
            .Spin());
    Add({0, ControlKind::Label, "Up &Y:"});
    Add(PageControl{kScrollUpY, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollUpY))
            .Range(0, 1000)
            .Spin());
    Add({0, ControlKind::Label, "Down X:"});
    Add(PageControl{kScrollDownX, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollDownX))
            .Range(0, 1000)
            .Spin());
    Add({0, ControlKind::Label, "Down Y:"});
    Add(PageControl{kScrollDownY, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollDownY))
            .Range(0, 1000)
            .Spin());
    Build();

    // The colour label is added with id 0, so it is found by its buddy and can be hidden together
    // with the colour control.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->buddy() == Control(kScrollColor))
            colorLabel = label;
    }
}

void ProjectScrollPage::ApplyRules()
{
    // The style that counts is the one the node holds, so a style chosen on the Style page takes
    // effect here once the pages were written back.
    const bool scrolls = StyleScrolls(Project().displayStyle);
    if (!scrolls) {
        // Clearing the member as well as the box makes the read of kScrollShow below give zero,
        // which disables everything that depends on it.
        Member(kScrollShow) = 0LL;
        if (auto *check = qobject_cast<QAbstractButton *>(Control(kScrollShow)))
            check->setChecked(false);
    }
    SetEnabled(kScrollShow, scrolls);
    const bool shown = Value<long long>(kScrollShow) != 0;
    SetEnabled(kScrollSize, shown);
    SetEnabled(kScrollPosition, shown);
    SetShown(kScrollColor, shown);
    if (colorLabel)
        colorLabel->setVisible(shown);
    // Rerun here so the coordinates also follow the style and the show check box, not only a
    // change of position.
    ApplyPositionRule();
}

void ProjectScrollPage::ApplyPositionRule()
{
    const bool coordinates = Value<long long>(kScrollPosition) == kPositionOther
        && Value<long long>(kScrollShow) != 0;
    for (int id : {kScrollUpX, kScrollUpY, kScrollDownX, kScrollDownY})
        SetEnabled(id, coordinates);
}

} // namespace tickora
