// Small faults of the pages found beside the undo work: number boxes refuse letters as they are
// typed, and no page mnemonic is a menu's (Alt+V must not both open View and reach a box).
#include "workspace/framefixture.h"

#include "resources/ids/backgroundpageids.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/projectpageids.h"
#include "resources/ids/timerpageids.h"
#include "support/sampleprojects.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>

#include <set>

namespace tickora {
namespace {

class EditorFaults : public FrameFixture
{};

TEST_F(EditorFaults, NumberBoxesRefuseLettersAsTheyAreTyped)
{
    BuildSampleProject(doc);
    struct Case {
        const char *what;
        int headline; // -1 the project
        int tab, id;
        int enabledBy; // a button that enables the box first, or 0
    };
    const Case cases[] = {
        {"project width, a number box with arrows", -1, 0, kProjectWidth, 0},
        // The sample's background is tiled, which has no offset: drawn once, it has one.
        {"background offset, a number box that takes any integer", -1, 2, kBackgroundOffsetX,
         kBackgroundCenter},
        {"font size, a combo box's edit field", 0, 2, kFontSize, 0},
    };
    for (const Case &c : cases) {
        Select(c.headline < 0 ? Root() : Headline(c.headline));
        PropertyPage *page = OpenTab(c.tab);
        if (c.enabledBy != 0)
            qobject_cast<QAbstractButton *>(page->Control(c.enabledBy))->click();
        QLineEdit *box = EditOf(page, c.id);
        ASSERT_NE(box, nullptr) << c.what;
        ASSERT_TRUE(box->isEnabled()) << c.what;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("4x9"));
        EXPECT_EQ(box->text(), QStringLiteral("49")) << c.what;
        // Digits out of range still reach the range check at write-back.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("-99999"));
        EXPECT_EQ(box->text(), QStringLiteral("-99999")) << c.what;
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("12"));
    }
}

// The mnemonic of a text: the character after a single '&'.
QChar Mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toUpper();
            ++i;
        }
    }
    return {};
}

TEST_F(EditorFaults, NoPageMnemonicIsAMenus)
{
    BuildSampleProject(doc);
    std::set<QChar> menus;
    for (QAction *menu : frame->menuBar()->actions())
        menus.insert(Mnemonic(menu->text()));
    ASSERT_EQ(menus.size(), 5u);

    // Every page: the project's and a headline's tabs, and one page of each action kind.
    std::vector<PropertyPage *> pages;
    auto check = [&](const char *where) {
        for (PropertyPage *page : frame->Properties()->Pages()) {
            for (QWidget *w : page->findChildren<QWidget *>()) {
                QString text;
                if (auto *label = qobject_cast<QLabel *>(w))
                    text = label->text();
                else if (auto *button = qobject_cast<QAbstractButton *>(w))
                    text = button->text();
                const QChar m = Mnemonic(text);
                EXPECT_TRUE(m.isNull() || !menus.count(m))
                    << where << ": " << text.toStdString() << " on page " << page->PageId();
            }
        }
    };
    Select(Root());
    check("project");
    Select(Headline(0));
    check("headline");
    TreeItem *onStart = Root()->Child(3)->Child(1);
    for (TreeItem *action = onStart->FirstChild(); action; action = action->NextSibling()) {
        Select(action);
        check(action->Label().c_str());
    }
}

} // namespace
} // namespace tickora
