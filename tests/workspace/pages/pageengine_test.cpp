// The page engine's adapters, kind by kind: a control left alone gives its member back exactly,
// even a value no entry stands for; a typed number is checked against the control's range; a
// control declared in a grid cell stands there, and the default places go on around it.
#include "workspace/framefixture.h"

#include "workspace/pages/pageengine.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tickora {
namespace {

class PageEngineTest : public FrameFixture
{
protected:
    // Builds a context from the fixture's application, document, platform and the frame's help. No
    // page is passed in the last slot.
    PageContext Context() { return {app, doc, platform, frame->Help(), nullptr}; }
};

TEST_F(PageEngineTest, UntouchedControlsKeepTheirMembersExactly)
{
    // The 0.5 fraction is a time of day. A date control that only edits days must still give it
    // back.
    OleDate noon;
    noon.status = OleDate::Valid;
    noon.days = 45000.5;
    struct Case {
        const char *what;
        PageControl control;
        PageValue member;
    };
    // Each member is something the control cannot show exactly: bytes as they stand, mixed line
    // ends, text or a number that is no list entry, a check or flag value above 1, or a radio
    // value with no button.
    const Case cases[] = {
        {"edit, foreign bytes", PageControl{10, ControlKind::Edit}, std::string("caf\xe9")},
        {"multi-line, CR LF", PageControl{11, ControlKind::MultiLineEdit},
         std::string("a\r\nb\nc")},
        {"combo text", PageControl{12, ControlKind::ComboText}.Items({"x", "y"}),
         std::string("z\xff")},
        {"int", PageControl{13, ControlKind::IntEdit}.Range(0, 10), 7LL},
        {"combo int", PageControl{14, ControlKind::ComboInt}.Items({"8"}).Range(4, 255), 9LL},
        {"check beyond 1", PageControl{15, ControlKind::Check}, 2LL},
        {"push check", PageControl{16, ControlKind::PushCheck}, 1LL},
        {"radio, no button for it",
         PageControl{17, ControlKind::Radio}.Radios({17, 18}, {"a", "b"}), 5LL},
        {"drop list, no entry for it", PageControl{19, ControlKind::DropList}.Items({"a"}), 3LL},
        {"colour", PageControl{20, ControlKind::Color}, 0x123456LL},
        {"date with a time of day", PageControl{21, ControlKind::Date}, noon},
        {"check list, flags beyond 1", PageControl{22, ControlKind::CheckList}.Items({"a", "b"}),
         std::vector<int>{1, 7}},
    };
    for (const Case &c : cases) {
        // A fresh engine per case, so each control is built and checked alone.
        PageEngine form(Context());
        form.Add(c.control);
        form.Build();
        form.Member(c.control.id) = c.member;
        form.UpdateData(false);
        // UpdateData(false) fills the control from the member, and UpdateData(true) reads it back.
        // With nothing touched, the member must come back unchanged.
        ASSERT_TRUE(form.UpdateData(true)) << c.what;
        EXPECT_EQ(form.Member(c.control.id), c.member) << c.what;
    }
    // No round trip raised a refusal prompt.
    EXPECT_TRUE(platform.prompts.empty());
}

TEST_F(PageEngineTest, ChangedChoiceFollowsTheControl)
{
    PageEngine form(Context());
    form.Add(PageControl{22, ControlKind::CheckList}.Items({"a", "b"}));
    form.Build();
    form.Member(22) = std::vector<int>{1, 7};
    form.UpdateData(false);
    // Only entry 0 is unchecked, yet the result is {0, 1}. Once the list changes, every flag is
    // read from its check state, so the 7 becomes 1.
    static_cast<QListWidget *>(form.Control(22))->item(0)->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.Member(22), PageValue(std::vector<int>{0, 1}));
}

TEST_F(PageEngineTest, TypedNumbersAreCheckedAgainstTheRange)
{
    struct Case {
        PageControl control;
        const char *typed;
        const char *refusal; // empty: taken
    };
    // Outcomes by case. A range names its bounds, with or without arrows. Without a range,
    // 4294967296 (2^32) is refused. SpinWithin does not limit typed values, so -5000 is taken.
    // NonNegative refuses -1 and 2147483648 (2^31) but takes 30000, above its 20000 bound.
    const Case cases[] = {
        {PageControl{1, ControlKind::IntEdit}.Range(2, 1000).Spin(), "1",
         "Please enter an integer between 2 and 1000."},
        {PageControl{1, ControlKind::IntEdit}.Range(2, 1000), "x",
         "Please enter an integer between 2 and 1000."},
        {PageControl{1, ControlKind::IntEdit}, "x", "Please enter an integer."},
        {PageControl{1, ControlKind::IntEdit}, "4294967296", "Please enter an integer."},
        {PageControl{1, ControlKind::IntEdit}.SpinWithin(-100, 100), "-5000", ""},
        {PageControl{1, ControlKind::IntEdit}.NonNegative(0, 20000), "-1",
         "Please enter a positive integer."},
        {PageControl{1, ControlKind::IntEdit}.NonNegative(0, 20000), "2147483648",
         "Please enter a positive integer."},
        {PageControl{1, ControlKind::IntEdit}.NonNegative(0, 20000), "30000", ""},
        {PageControl{1, ControlKind::ComboInt}.Range(4, 255), "999",
         "Please enter an integer between 4 and 255."},
    };
    for (const Case &c : cases) {
        platform.prompts.clear();
        PageEngine form(Context());
        form.Add(c.control);
        form.Build();
        // Member 10 is the start value, so a refusal must leave 10 in place.
        form.Member(1) = 10LL;
        form.UpdateData(false);
        QWidget *w = form.Control(1);
        QLineEdit *edit = qobject_cast<QLineEdit *>(w);
        // The text box is the control itself, a combo box's line edit, or a child line edit, as in
        // a number box with arrows.
        if (!edit)
            edit = qobject_cast<QComboBox *>(w) ? static_cast<QComboBox *>(w)->lineEdit()
                                                : w->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr) << c.typed;
        edit->setText(QString::fromLatin1(c.typed));
        const bool taken = form.UpdateData(true);
        if (*c.refusal) {
            EXPECT_FALSE(taken) << c.typed;
            ASSERT_EQ(platform.prompts.size(), 1u) << c.typed;
            EXPECT_EQ(platform.prompts[0].text, c.refusal);
            EXPECT_EQ(form.Member(1), PageValue(10LL)) << c.typed;
        } else {
            EXPECT_TRUE(taken) << c.typed;
            EXPECT_TRUE(platform.prompts.empty()) << c.typed;
            // A taken value is the typed text read as an integer.
            EXPECT_EQ(form.Member(1), PageValue(QString::fromLatin1(c.typed).toLongLong()));
        }
    }
}

TEST_F(PageEngineTest, ControlsStandInTheirDeclaredCells)
{
    PageEngine form(Context());
    form.Add(PageControl{1, ControlKind::Check, "one"}.InLine(4, 0, 3));
    form.Add(PageControl{2, ControlKind::Check, "two"}.InLine(4, 0, 3));
    form.Add(PageControl{3, ControlKind::Label, "&Name:"});
    form.Add(PageControl{4, ControlKind::Edit});
    form.Add(PageControl{5, ControlKind::Button, "..."}.Beside());
    form.Add(PageControl{6, ControlKind::Label, "&Text:"}.At(2, 0));
    // The multi-line edit is declared at row 2, column 1, spanning two rows and two columns.
    form.Add(PageControl{7, ControlKind::MultiLineEdit}.At(2, 1, 2, 2));
    // This undeclared check gets the next default row, 1. Standing alone, it spans both default
    // columns.
    form.Add(PageControl{8, ControlKind::Check, "after"});
    // Column 2, where the Beside button stands, gets the stretch instead of the default column 1.
    form.StretchColumn(2);
    form.Build();

    struct Cell {
        int row, column, rowSpan, columnSpan;
        bool operator==(const Cell &o) const
        {
            return row == o.row && column == o.column && rowSpan == o.rowSpan
                && columnSpan == o.columnSpan;
        }
    };
    // Returns -1, -1 for a control not placed straight in the grid. The line's check boxes sit
    // inside a box, so they are checked separately below.
    const auto cellOf = [&form](int id) {
        Cell c{-1, -1, 0, 0};
        const int index = form.Grid()->indexOf(form.Control(id));
        if (index >= 0)
            form.Grid()->getItemPosition(index, &c.row, &c.column, &c.rowSpan, &c.columnSpan);
        return c;
    };
    // The default rows are counted without the declared controls: the first default pair
    // takes row 0 though the line of controls was declared before it.
    const struct {
        int id;
        Cell cell;
    } cases[] = {
        {3, {0, 0, 1, 1}}, {4, {0, 1, 1, 1}}, {5, {0, 2, 1, 1}},
        {6, {2, 0, 1, 1}}, {7, {2, 1, 2, 2}}, {8, {1, 0, 1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(cellOf(c.id), c.cell);
    }
    // The line's controls share one box in its cell, side by side.
    auto *line = qobject_cast<QHBoxLayout *>(form.Grid()->itemAtPosition(4, 0)->layout());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->indexOf(form.Control(1)), 0);
    EXPECT_EQ(line->indexOf(form.Control(2)), 1);
    // A label declared just before a control becomes its label, in default and declared cells
    // alike.
    EXPECT_EQ(form.LabelFor(4), form.Control(3));
    EXPECT_EQ(form.LabelFor(7), form.Control(6));
    // The declared column takes the room instead of the default second column.
    EXPECT_EQ(form.Grid()->columnStretch(1), 0);
    EXPECT_EQ(form.Grid()->columnStretch(2), 1);
}

} // namespace
} // namespace tickora
