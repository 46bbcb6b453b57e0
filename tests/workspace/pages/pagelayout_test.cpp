// What a user sees of the property pages: every visible control keeps a gap to the controls
// above and below it, a labelled control sits beside its label, a label's Alt+key reaches its
// control, and the "&Dynamic" button has room for its caption and its menu arrow. Each page is
// checked in the states that show or hide groups of controls.
#include "workspace/framefixture.h"

#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "resources/ids/backgroundpageids.h"
#include "resources/ids/conditionspageids.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/foregroundpageids.h"
#include "resources/ids/headlinepageids.h"
#include "workspace/dialogs/options/optionssheet.h"
#include "workspace/dialogs/startupdialog.h"
#include "workspace/dialogs/toolbardialog.h"
#include "workspace/frame/toolbarmanager.h"
#include "workspace/pages/project/inputdetailsdialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace tickora {
namespace {

class PageLayout : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Tall enough that no page scrolls: the layout alone places the controls.
        frame->resize(610, 900);
        Settle();
    }

    static QString Name(const QWidget *w)
    {
        return QStringLiteral("%1 '%2'").arg(QLatin1String(w->metaObject()->className()),
                                             w->objectName());
    }

    // The page's own visible controls and labels (a radio group counts as one box).
    static std::vector<QWidget *> Visible(QWidget *page)
    {
        std::vector<QWidget *> shown;
        for (QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isVisible())
                shown.push_back(w);
        }
        return shown;
    }

    void ExpectTidy(QWidget *page, const std::string &where)
    {
        const std::vector<QWidget *> shown = Visible(page);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const QRect a = shown[i]->geometry(), b = shown[j]->geometry();
                if (a.right() < b.left() || b.right() < a.left())
                    continue; // side by side
                const int gap = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
                EXPECT_GE(gap, 2) << where << ": " << Name(shown[i]).toStdString() << " and "
                                  << Name(shown[j]).toStdString() << " touch or overlap";
            }
        }
        ExpectMnemonicsWork(page, where);
        // Labels hidden in this state count too: the label column keeps the width of the
        // page's widest label so that fields stay in place when a choice hides some of them.
        int widestLabel = 0;
        for (QLabel *label : page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            widestLabel = std::max(widestLabel, label->sizeHint().width());
        for (QWidget *w : shown) {
            auto *label = qobject_cast<QLabel *>(w);
            if (!label || !label->buddy() || !label->buddy()->isVisible())
                continue;
            const int distance = label->buddy()->x() - label->x();
            EXPECT_LE(distance, widestLabel + 30)
                << where << ": " << Name(label->buddy()).toStdString() << " is " << distance
                << " px from its label \"" << label->text().toStdString() << "\"";
        }
    }

    // A label shows an ampersand as Alt+key only when it names a control to go to.
    static void ExpectMnemonicsWork(QWidget *window, const std::string &where)
    {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text().contains(QLatin1Char('&')) && !label->text().contains("&&")) {
                EXPECT_NE(label->buddy(), nullptr)
                    << where << ": \"" << label->text().toStdString() << "\"";
            }
        }
    }

    ObjectProject &Project() { return static_cast<ObjectProject &>(*Root()->GetNode()); }
};

TEST_F(PageLayout, ProjectPagesInEveryDisplayState)
{
    struct State {
        const char *what;
        int displayStyle;
        int showScrollButtons, highlight, borderAuto;
    };
    const State states[] = {
        {"smooth scroll, scroll buttons, highlight", 0, 1, 1, 0},
        {"fade page, automatic border", 2, 0, 0, 1},
        {"typed single", 5, 0, 1, 0},
        {"typed scroll fade in, scroll buttons", 9, 1, 0, 1},
    };
    for (const State &s : states) {
        Click(Headline(0));
        Project().displayStyle = s.displayStyle;
        Project().showScrollButtons = s.showScrollButtons;
        Project().highlight = s.highlight;
        Project().borderAuto = s.borderAuto;
        Click(Root());
        for (int tab = 0; tab < Tabs()->Tabs()->count(); ++tab)
            ExpectTidy(OpenTab(tab), std::string(s.what) + ", tab " + std::to_string(tab));
    }
}

TEST_F(PageLayout, OptionsSheetTabs)
{
    PageContext context{app, doc, platform, frame->Help(), &frame->Tracker()};
    OptionsSheet sheet(
        context, frame->Toolbars().Layout(), [this](int id) { return frame->Action(id); },
        frame.get());
    sheet.show();
    for (int tab = 0; tab < sheet.Tabs()->count(); ++tab) {
        sheet.Tabs()->setCurrentIndex(tab);
        Settle();
        ExpectTidy(sheet.Tabs()->widget(tab), sheet.Tabs()->tabText(tab).toStdString());
    }
    // Every tab's caption in view, none behind the tab bar's scroll arrows.
    const QRect last = sheet.Tabs()->tabBar()->tabRect(sheet.Tabs()->count() - 1);
    EXPECT_LE(last.right(), sheet.Tabs()->tabBar()->width());
    sheet.reject();
}

TEST_F(PageLayout, HeadlinePagesForEachType)
{
    for (int type : {0, 1, 2}) {
        Click(Root());
        static_cast<ObjectHeadline &>(*Headline(0)->GetNode()).type = type;
        Click(Headline(0));
        for (int tab = 0; tab < Tabs()->Tabs()->count(); ++tab)
            ExpectTidy(OpenTab(tab),
                       "type " + std::to_string(type) + ", tab " + std::to_string(tab));
    }

    // The menu button's arrow is drawn inside it, after the caption.
    Click(Headline(0));
    PropertyPage *page = OpenTab(0);
    auto *dynamic = ControlOf<QToolButton>(page, kHeadlineDynamic);
    const int caption = dynamic->fontMetrics().horizontalAdvance(QStringLiteral("Dynamic"));
    const int arrow = dynamic->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr,
                                                    dynamic);
    EXPECT_GE(dynamic->width(), caption + arrow);
}

TEST_F(PageLayout, HeadlineControlsKeepTheirPlaceWhateverTheType)
{
    // Where the type box, Block, the alignment buttons and the text or image field stand on
    // the Headline page, for each type in turn.
    struct Places {
        QRect type, block, alignment;
        int fieldLeft;
    };
    std::vector<Places> seen;
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        Click(Root());
        static_cast<ObjectHeadline &>(*Headline(0)->GetNode()).type = type;
        Click(Headline(0));
        PropertyPage *page = OpenTab(0);
        QWidget *field = page->Control(type == 1 ? kHeadlineImage : kHeadlineText);
        if (type == 0) {
            // The label of the text box stands at its first line, not halfway down.
            EXPECT_LE(std::abs(page->Control(kHeadlineTextLabel)->y() - field->y()), 8);
        }
        seen.push_back({page->Control(kHeadlineType)->geometry(),
                        page->Control(kHeadlineBlock)->geometry(),
                        page->RadioBox(kHeadlineAlignLeft)->geometry(), field->x()});
        // The type box shows its widest type in full.
        auto *types = ControlOf<QComboBox>(page, kHeadlineType);
        for (int i = 0; i < types->count(); ++i)
            EXPECT_GE(types->width(), types->fontMetrics().horizontalAdvance(types->itemText(i)));
    }
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].type, seen[0].type) << "type " << i;
        EXPECT_EQ(seen[i].block, seen[0].block) << "type " << i;
    }
    EXPECT_EQ(seen[1].alignment.topLeft(), seen[0].alignment.topLeft());
    EXPECT_EQ(seen[1].fieldLeft, seen[0].fieldLeft) << "the image field starts where the text does";
}

TEST_F(PageLayout, HeadlineFontAndConditionsSizedToTheirContent)
{
    Click(Headline(0));
    PropertyPage *font = OpenTab(2);
    QWidget *bold = font->Control(kFontBold), *italic = font->Control(kFontItalic);
    EXPECT_EQ(bold->y(), italic->y()) << "Bold and Italic share one row";
    EXPECT_GT(italic->x(), bold->geometry().right());
    for (QWidget *b : {bold, italic})
        EXPECT_GE(b->width(), b->sizeHint().width()) << "its caption shows in full";

    PropertyPage *conditions = OpenTab(3);
    auto *days = ControlOf<QListWidget>(conditions, kConditionsDays);
    EXPECT_LE(days->width(), days->sizeHintForColumn(0) + 60);
    EXPECT_GE(days->viewport()->height(), days->count() * days->sizeHintForRow(0))
        << "all seven days show without scrolling";
    for (int id : {kConditionsExpiryDate, kConditionsCommenceDate}) {
        QWidget *date = conditions->Control(id);
        EXPECT_LE(date->width(), date->sizeHint().width() + 10) << id;
    }
}

TEST_F(PageLayout, ChooserButtonsAreSmall)
{
    // The "..." beside a file or image name, on the headline and image pages.
    Click(Root());
    for (auto [tab, id] : {std::pair{2, kBackgroundSelect}, std::pair{3, kForegroundSelect}}) {
        auto *chooser = ControlOf<QPushButton>(OpenTab(tab), id);
        ASSERT_NE(chooser, nullptr) << id;
        EXPECT_LE(chooser->width(), 2 * chooser->height()) << id;
        EXPECT_GE(chooser->width(), chooser->fontMetrics().horizontalAdvance(chooser->text()));
    }
    static_cast<ObjectHeadline &>(*Headline(0)->GetNode()).type = 1;
    Click(Headline(0));
    auto *chooser = ControlOf<QPushButton>(OpenTab(0), kHeadlineSelectImage);
    EXPECT_LE(chooser->width(), 2 * chooser->height());
}

TEST_F(PageLayout, DialogLabelsOfferTheirKeys)
{
    Click(Root());
    PageContext context{app, doc, platform, frame->Help(), &frame->Tracker()};
    InputDetailsDialog details(context, frame.get());
    ExpectMnemonicsWork(&details, "Input Details");
    ToolbarDialog toolbars(*frame);
    ExpectMnemonicsWork(&toolbars, "Toolbars");
    OptionsSheet options(
        context, frame->Toolbars().Layout(), [this](int id) { return frame->Action(id); },
        frame.get());
    ExpectMnemonicsWork(&options, "Options");
    StartupDialog startup({}, frame->Help(), frame.get());
    ExpectMnemonicsWork(&startup, "New/Open Project");
}

} // namespace
} // namespace tickora
