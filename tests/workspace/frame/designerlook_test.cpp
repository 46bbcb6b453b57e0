// What a user sees around the pages: the splash on top for its time, colour wells in their
// exact colours, the outline's connecting lines, the status line when no page speaks, the
// Properties pane's height in a taller window.
#include "workspace/framefixture.h"

#include "content/nodekinds.h"
#include "content/objectproject.h"
#include "core/types.h"
#include "resources/ids/backgroundpageids.h"
#include "resources/ids/commandids.h"
#include "resources/ids/headlinepageids.h"
#include "resources/ids/messageids.h"
#include "resources/ids/outputactionpageids.h"
#include "resources/stringtable.h"
#include "workspace/frame/splashwindow.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QMainWindow>
#include <QScrollArea>
#include <QThread>

namespace tickora {
namespace {

using DesignerLook = FrameFixture;

TEST(Splash, IsPaintedAtOnceAndStaysOnTopForItsTime)
{
    SplashWindow splash(QPixmap(QStringLiteral(":/bitmaps/301.svg")), 600);
    splash.ShowNow();
    // Painted before the start-up work that holds the event loop begins.
    EXPECT_GE(splash.ShownFor(), 0);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash.size(), QSize(400, 240));

    // The main window comes up over it; the splash stays, then closes by itself.
    QMainWindow window;
    window.show();
    splash.StayAbove();
    QTest::qWait(300);
    EXPECT_TRUE(splash.isVisible());
    QElapsedTimer waited;
    waited.start();
    while (splash.isVisible() && waited.elapsed() < 3000)
        QTest::qWait(20);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_GE(splash.ShownFor(), 600);
}

TEST_F(DesignerLook, ColourWellsShowTheStoredColourExactly)
{
    const Color colours[] = {MakeColor(255, 0, 0), MakeColor(0, 0, 0), MakeColor(12, 200, 99),
                             MakeColor(255, 255, 255)};
    auto &project = static_cast<ObjectProject &>(*Root()->GetNode());
    for (Color c : colours) {
        Click(Headline(0));
        project.bgColor = c;
        Click(Root());
        PropertyPage *page = OpenTab(2);
        QWidget *well = page->Control(kBackgroundColor);
        ASSERT_NE(well, nullptr);
        const QImage image = well->grab().toImage();
        const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
        EXPECT_EQ(centre, qRgb(RedOf(c), GreenOf(c), BlueOf(c)))
            << std::hex << c << " shows as " << centre;
    }
}

TEST_F(DesignerLook, OutlineDrawsConnectingLines)
{
    OutlineView *outline = frame->Outline();
    const QRect row = outline->visualRect(outline->Model()->IndexOf(Headline(0)));
    const QImage image = outline->viewport()->grab().toImage();
    const QRgb background = image.pixel(1, image.height() - 2);
    // A headline has no children, so no arrow: only a line can mark its branch column.
    int marked = 0;
    const int indent = outline->indentation();
    for (int x = row.left() - indent; x < row.left(); ++x) {
        for (int y = row.center().y() - 1; y <= row.center().y() + 1; ++y) {
            if (image.pixel(x, y) != background)
                ++marked;
        }
    }
    EXPECT_GE(marked, 3); // a dotted line across half the column
}

TEST_F(DesignerLook, StatusLineGoesIdleWhenNoPageIsShown)
{
    std::string error;
    ASSERT_TRUE(doc.OnOpenDocument(TICKORA_TEST_DATA "/project/sample.tkr", &error)) << error;
    Settle();
    TreeItem *events = Headline(3);
    ASSERT_EQ(events->GetNode()->typeCode, KindProjectEvents);
    frame->Outline()->expand(frame->Outline()->Model()->IndexOf(events));
    TreeItem *action = events->Child(1)->Child(0);
    frame->Outline()->expand(frame->Outline()->Model()->IndexOf(events->Child(1)));
    Settle();
    Click(Root());
    OpenTab(2);
    EXPECT_EQ(frame->StatusText(), "Background");
    Click(events);
    EXPECT_EQ(frame->StatusText(), LoadString(kMsgIdle));
    // An action has a page of its own, which shows its own description.
    Click(Root());
    OpenTab(2);
    Click(action);
    auto *page = qobject_cast<PropertyPage *>(frame->Properties()->CurrentView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(frame->StatusText(), LoadHelpString(page->PageId()).description);
    // The Output action's page has no description: the one before it does not stay.
    TreeItem *output = events->Child(1)->Child(6);
    ASSERT_EQ(output->Label(), "Output");
    ASSERT_TRUE(LoadString(kOutputActionPage).empty());
    frame->Outline()->scrollTo(frame->Outline()->Model()->IndexOf(output));
    Click(output);
    ASSERT_EQ(app.currentNode, output->GetNode());
    EXPECT_EQ(frame->StatusText(), LoadString(kMsgIdle));
}

TEST_F(DesignerLook, StatusLineStaysOverAControlWithoutHelp)
{
    Click(Headline(0));
    PropertyPage *page = OpenTab(0);
    frame->SetStatusText("The text to use as a headline");
    // The text box's label has an id of its own but no help string.
    QWidget *label = page->Control(kHeadlineTextLabel);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(LoadString(kHeadlineTextLabel).empty());
    QHelpEvent over(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &over);
    EXPECT_EQ(frame->StatusText(), "The text to use as a headline");
}

TEST_F(DesignerLook, TallerWindowGivesThePropertiesPaneWhatItsPageNeeds)
{
    frame->resize(610, 520);
    Click(Root());
    PropertyPage *page = OpenTab(0);
    Settle();
    auto *scroller = qobject_cast<QScrollArea *>(Tabs()->Tabs()->currentWidget());
    ASSERT_NE(scroller, nullptr);
    ASSERT_GT(page->sizeHint().height(), scroller->viewport()->height())
        << "the fixture needs a page that scrolls in the first window";

    frame->resize(610, 1000);
    Settle();
    QTest::qWait(50);
    Settle();
    EXPECT_GE(scroller->viewport()->height(), page->sizeHint().height());
    EXPECT_GE(frame->Outline()->height(), 100);
}

} // namespace
} // namespace tickora
