// The headline pages' own rules: what the type shows, the derived label, the Link page's
// enabling, the remembered addresses and font names, the dates and days.
#include "workspace/framefixture.h"

#include "content/objectheadline.h"
#include "resources/ids/commandids.h"
#include "resources/ids/conditionspageids.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/headlinepageids.h"
#include "resources/ids/linkpageids.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace tickora {
namespace {

// Loads the first headline's pages by clicking in the outline. Pages are written back by clicking
// the root, which leaves the headline.
class HeadlinePages : public FrameFixture
{
protected:
    // The static_cast assumes the headline at `row` holds an ObjectHeadline. Every test here
    // passes no row, so only the blank project's one headline is read.
    ObjectHeadline &GetNode(int row = 0)
    {
        return static_cast<ObjectHeadline &>(*Headline(row)->GetNode());
    }

    // The page of tab `tab` for headline `row`, freshly loaded.
    PropertyPage *Page(int tab, int row = 0)
    {
        // The click makes the properties pane show this headline's tabs, so OpenTab indexes the
        // right view. Tests click the root first, so the page is loaded again from the node.
        Click(Headline(row));
        return OpenTab(tab);
    }

    // isHidden reads only the control's own flag. The check therefore holds even when the page's
    // tab or window is not on screen, where isVisible would be false.
    bool Shown(PropertyPage *page, int id) { return !page->Control(id)->isHidden(); }
};

TEST_F(HeadlinePages, TypeDecidesWhichControlsShow)
{
    struct Case {
        int type;
        bool text, image, align, justify, colour;
    };
    const Case cases[] = {
        {0, true, false, true, true, true},
        {1, false, true, true, false, false},
        {2, false, false, false, false, true},
    };
    for (const Case &c : cases) {
        // Selecting the root first means the type set on the node is the one the page loads, not
        // one left over from the previous case.
        Click(Root());
        GetNode().type = c.type;
        PropertyPage *page = Page(0);
        for (int id : {kHeadlineTextLabel, kHeadlineText, kHeadlineDynamic})
            EXPECT_EQ(Shown(page, id), c.text) << c.type << " " << id;
        for (int id : {kHeadlineImageLabel, kHeadlineImage, kHeadlineSelectImage})
            EXPECT_EQ(Shown(page, id), c.image) << c.type << " " << id;
        for (int id :
             {kHeadlineAlignLabel, kHeadlineAlignLeft, kHeadlineAlignCenter, kHeadlineAlignRight})
            EXPECT_EQ(Shown(page, id), c.align) << c.type << " " << id;
        EXPECT_EQ(Shown(page, kHeadlineJustify), c.justify) << c.type;
        for (int id : {kHeadlineColorLabel, kHeadlineColor})
            EXPECT_EQ(Shown(page, id), c.colour) << c.type << " " << id;
        // The block control is shown for all three types.
        EXPECT_TRUE(Shown(page, kHeadlineBlock));
    }
}

TEST_F(HeadlinePages, JustifiedTextBecomesCentredImageAndLabelFollowsType)
{
    GetNode().alignment = 3;
    PropertyPage *page = Page(0);
    auto *type = ControlOf<QComboBox>(page, kHeadlineType);
    EXPECT_TRUE(ControlOf<QAbstractButton>(page, kHeadlineJustify)->isChecked());

    // setCurrentIndex alone runs no page rule. Emitting activated does, as a user's choice would.
    type->setCurrentIndex(1);
    Q_EMIT type->activated(1);
    EXPECT_TRUE(ControlOf<QAbstractButton>(page, kHeadlineAlignCenter)->isChecked());
    EXPECT_TRUE(page->Control(kHeadlineJustify)->isHidden());
    // Going back to text does not restore Justify. The centre chosen for the image stays.
    type->setCurrentIndex(0);
    Q_EMIT type->activated(0);
    EXPECT_FALSE(page->Control(kHeadlineJustify)->isHidden());
    EXPECT_TRUE(ControlOf<QAbstractButton>(page, kHeadlineAlignCenter)->isChecked());

    type->setCurrentIndex(1);
    Q_EMIT type->activated(1);
    ControlOf<QLineEdit>(page, kHeadlineImage)
        ->setText(QStringLiteral("/very/long/folder/name/for/pictures/of/the/ticker/banner.gif"));
    // Leaving the headline writes the page back. The derived name is only required to start with
    // "Image: " and contain the file name, not the whole path.
    Click(Root());
    EXPECT_EQ(GetNode().type, 1);
    EXPECT_EQ(GetNode().alignment, 1);
    EXPECT_EQ(GetNode().image, "/very/long/folder/name/for/pictures/of/the/ticker/banner.gif");
    EXPECT_EQ(GetNode().name.rfind("Image: ", 0), 0u);
    EXPECT_NE(GetNode().name.find("banner.gif"), std::string::npos);
    EXPECT_EQ(Headline(0)->Label(), GetNode().name);

    page = Page(0);
    // No activated signal here, yet the write-back still takes type 2 from the combo and names the
    // headline "Line".
    ControlOf<QComboBox>(page, kHeadlineType)->setCurrentIndex(2);
    Click(Root());
    EXPECT_EQ(GetNode().name, "Line");
}

TEST_F(HeadlinePages, LinkPageIsEnabledOnlyForABlockHeadline)
{
    GetNode().block = 0;
    PropertyPage *page = Page(1);
    for (int id : {kLinkUrl, kLinkTarget, kLinkStatus})
        EXPECT_FALSE(page->Control(id)->isEnabled()) << id;
    Click(Root());
    GetNode().block = 1;
    page = Page(1);
    for (int id : {kLinkUrl, kLinkTarget, kLinkStatus})
        EXPECT_TRUE(page->Control(id)->isEnabled()) << id;
}

TEST_F(HeadlinePages, TypedAddressesAndFontNamesAreOfferedAgain)
{
    // The count is taken first because the application may already offer addresses; each check is
    // relative to it.
    const std::size_t addresses = app.linkAddresses.size();
    PropertyPage *link = Page(1);
    ControlOf<QComboBox>(link, kLinkUrl)->setEditText(QStringLiteral("https://news.example/today"));
    ControlOf<QComboBox>(link, kLinkTarget)->setEditText(QStringLiteral("_blank"));
    Click(Root());
    EXPECT_EQ(GetNode().url, "https://news.example/today");
    EXPECT_EQ(GetNode().target, "_blank");
    ASSERT_EQ(app.linkAddresses.size(), addresses + 1);
    // A new address goes to the front of the remembered list.
    EXPECT_EQ(app.linkAddresses.front(), "https://news.example/today");

    // The same address in other letters is not added twice.
    link = Page(1);
    // Differs only in letter case, so the count stays the same and the first entry keeps the
    // letters typed first.
    ControlOf<QComboBox>(link, kLinkUrl)->setEditText(QStringLiteral("HTTPS://NEWS.EXAMPLE/TODAY"));
    Click(Root());
    EXPECT_EQ(app.linkAddresses.size(), addresses + 1);
    link = Page(1);
    EXPECT_EQ(ControlOf<QComboBox>(link, kLinkUrl)->itemText(0),
              QStringLiteral("https://news.example/today"));

    PropertyPage *font = Page(2);
    ControlOf<QComboBox>(font, kFontName)->setEditText(QStringLiteral("Verdana"));
    Click(Root());
    EXPECT_EQ(GetNode().fontName, "Verdana");
    EXPECT_EQ(app.fontNames.front(), "Verdana");
    font = Page(2);
    EXPECT_EQ(ControlOf<QComboBox>(font, kFontName)->itemText(0), QStringLiteral("Verdana"));
    // Unlike the address checks, this count is a fixed four, so it depends on the font names the
    // application starts with.
    ControlOf<QComboBox>(font, kFontName)->setEditText(QStringLiteral("arial"));
    Click(Root());
    EXPECT_EQ(app.fontNames.size(), 4u);
}

TEST_F(HeadlinePages, DatesAndDaysWriteBack)
{
    GetNode().useExpiryDate = 0;
    GetNode().expiryDate = OleDate{OleDate::Valid, 45000.75}; // 15 March 2023, 18:00
    PropertyPage *page = Page(3);
    auto *expiry = ControlOf<QDateEdit>(page, kConditionsExpiryDate);
    // With the expiry unused, the date box is disabled but still shows the stored day.
    EXPECT_FALSE(expiry->isEnabled());
    EXPECT_EQ(expiry->date(), QDate(2023, 3, 15));

    // The click runs the page's rule that enables the date box.
    ControlOf<QCheckBox>(page, kConditionsUseExpiry)->click();
    EXPECT_TRUE(expiry->isEnabled());
    // Five days later than the stored day, so the expected value is 45000.75 + 5 = 45005.75.
    expiry->setDate(QDate(2023, 3, 20));
    auto *days = ControlOf<QListWidget>(page, kConditionsDays);
    ASSERT_EQ(days->count(), 7);
    EXPECT_EQ(days->item(0)->text(), QStringLiteral("Sunday"));
    // The seven entries start at Sunday. Unchecking entry 0 writes days[0] = 0, and the untouched
    // days[6] stays 1.
    days->item(0)->setCheckState(Qt::Unchecked);
    Click(Root());

    EXPECT_EQ(GetNode().useExpiryDate, 1);
    EXPECT_EQ(GetNode().expiryDate.status, OleDate::Valid);
    EXPECT_DOUBLE_EQ(GetNode().expiryDate.days, 45005.75); // the time of day is kept
    EXPECT_EQ(GetNode().days[0], 0);
    EXPECT_EQ(GetNode().days[6], 1);
    // The commence date was not touched and stays off.
    EXPECT_EQ(GetNode().useCommenceDate, 0);
}

TEST_F(HeadlinePages, OnlyWhatTheUserChangedIsWrittenBack)
{
    // An alignment no button stands for (a foreign file) survives an untouched page.
    GetNode().alignment = 9;
    GetNode().text = "original";
    PropertyPage *page = Page(0);
    auto *text = ControlOf<QPlainTextEdit>(page, kHeadlineText);
    auto *type = ControlOf<QComboBox>(page, kHeadlineType);

    // Typed, read by a rule, then typed back: the original text is what stays.
    text->setPlainText(QStringLiteral("changed"));
    type->setCurrentIndex(2);
    Q_EMIT type->activated(2);
    text->setPlainText(QStringLiteral("original"));
    type->setCurrentIndex(0);
    Q_EMIT type->activated(0);
    Click(Root());

    EXPECT_EQ(GetNode().text, "original");
    EXPECT_EQ(GetNode().alignment, 9);
    EXPECT_EQ(GetNode().type, 0);
    // Edits that end at the loaded values leave the document unmodified.
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
} // namespace tickora
