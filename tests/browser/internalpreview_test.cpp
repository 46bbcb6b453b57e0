// The internal preview in the real embedded browser: the preview page loads in the Info/Preview
// window, the script player draws the ticker there (checked on the window's pixels), a value
// written back by a page reloads it, help leaves it alone while it is shown, Stop Preview brings
// back the help index, and replacing the project stops the preview first.
#include "content/objectproject.h"
#include "core/pathutils.h"
#include "resources/ids/backgroundpageids.h"
#include "resources/ids/commandids.h"
#include "resources/ids/windowids.h"
#include "support/tempfolder.h"
#include "workspace/frame/livepreview.h"
#include "workspace/framefixture.h"
#include "workspace/help/helpsystem.h"
#include "workspace/pages/colorwell.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdlib>
#include <functional>
#include <vector>

namespace tickora {
namespace {

constexpr int kBackgroundTab = 2;
const std::string kIndex = TICKORA_SOURCE_DIR "/help/index.html";

// The two backgrounds the tests switch between, as stored (0x00BBGGRR) and as drawn.
constexpr Color kGreen = 0x20C040;
const QColor kGreenDrawn(0x40, 0xC0, 0x20);
constexpr Color kRed = 0x4020C0;
const QColor kRedDrawn(0xC0, 0x20, 0x40);

// What the view shows of a ticker with a given background: how many of its pixels have that
// colour, and how many inside the area they cover (less a border's width) are far from it, as
// the strokes of the headline's letters are.
struct TickerPixels {
    int background = 0;
    int text = 0;
};

TickerPixels Measure(const QImage &image, const QColor &background)
{
    TickerPixels pixels;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == background) {
                ++pixels.background;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    constexpr int kBorder = 4;
    for (int y = top + kBorder; y <= bottom - kBorder; ++y)
        for (int x = left + kBorder; x <= right - kBorder; ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::abs(c.red() - background.red())
                + std::abs(c.green() - background.green()) + std::abs(c.blue() - background.blue());
            if (distance > 150)
                ++pixels.text;
        }
    return pixels;
}

class InternalPreview : public FrameFixture
{
protected:
    InternalPreview()
    {
        withBrowser = true;
        temp.Write("program/Tickora.js", TempFolder::Read(TICKORA_PLAYER));
        SetProgramFolder(temp.Folder("program"));
        platform.programFolder = temp.Folder("program");
        InfoPane::SetModulePath(QStringLiteral(TICKORA_BROWSER_MODULE));
        Project().bgColor = kGreen;
    }
    ~InternalPreview() override { SetProgramFolder({}); }

    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(frame->Info()->browserAvailable);
        frame->resize(1000, 700);
        frame->resizeDocks({frame->Info()}, {600}, Qt::Horizontal);
        const std::size_t mark = loads.size();
        frame->Help().HelpIndex();
        ASSERT_NE(View(), nullptr) << "the browser module made no view";
        QObject::connect(View(), &QWebEngineView::loadFinished, [this](bool ok) {
            loads.push_back({View()->url().toLocalFile().toStdString(), ok});
        });
        ASSERT_TRUE(WaitForLoadOf(kIndex, mark));
    }

    QWebEngineView *View() const
    {
        return frame->Info()->findChild<QWebEngineView *>(QString::number(kInfoBrowser));
    }
    std::string Shown() const { return View()->url().toLocalFile().toStdString(); }

    // Spins the event loop until `done` holds, for at most `timeout` milliseconds.
    static bool Until(const std::function<bool()> &done, int timeout = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeout)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    // Whether a load of `path` finished well after the first `mark` loads.
    bool WaitForLoadOf(const std::string &path, std::size_t mark)
    {
        return Until([&] {
            for (std::size_t i = mark; i < loads.size(); ++i)
                if (loads[i].path == path && loads[i].ok)
                    return true;
            return false;
        });
    }

    // Whether the view comes to show a ticker of that background with its headline on it.
    bool WaitForTicker(const QColor &background)
    {
        return Until([&] {
            last = Measure(View()->grab().toImage(), background);
            return last.background > 2000 && last.text > 20;
        });
    }

    // Sets the project's background on its page and leaves the page, which writes it back.
    void ChangeBackgroundOnThePage(Color colour)
    {
        Select(Root());
        PropertyPage *page = OpenTab(kBackgroundTab);
        ASSERT_NE(page, nullptr);
        auto *well = dynamic_cast<ColorWell *>(page->Control(kBackgroundColor));
        ASSERT_NE(well, nullptr);
        well->SetColor(colour);
        if (well->changed)
            well->changed();
        ASSERT_TRUE(app.CommitPages());
    }

    ObjectProject &Project() { return static_cast<ObjectProject &>(*doc.RootNode()); }

    struct Load {
        std::string path;
        bool ok;
    };
    std::vector<Load> loads;
    TickerPixels last;
    TempFolder temp;
};

TEST_F(InternalPreview, ShowsTheDrawnTickerAndReloadsItAfterAWriteBack)
{
    frame->Info()->hide();
    std::size_t mark = loads.size();
    frame->OnCommand(ID_PREVIEW);
    EXPECT_FALSE(frame->Info()->isHidden()) << "the hidden pane comes back for the preview";
    ASSERT_TRUE(WaitForLoadOf(app.PreviewPagePath(), mark));
    EXPECT_TRUE(app.helpLocked);
    EXPECT_TRUE(frame->PreviewShown());
    EXPECT_TRUE(WaitForTicker(kGreenDrawn))
        << "background pixels " << last.background << ", text pixels " << last.text;

    mark = loads.size();
    ChangeBackgroundOnThePage(kRed);
    EXPECT_EQ(Project().bgColor, kRed);
    EXPECT_TRUE(frame->Live()->Pending());
    ASSERT_TRUE(WaitForLoadOf(app.PreviewPagePath(), mark));
    EXPECT_TRUE(WaitForTicker(kRedDrawn))
        << "background pixels " << last.background << ", text pixels " << last.text;
    EXPECT_TRUE(frame->PreviewShown());
}

// A colour chosen on the page shows in the preview while the page is still open, and nothing
// is committed by it: the project keeps its own value until the page writes back.
TEST_F(InternalPreview, AChangeInAControlShowsBeforeThePageWritesItBack)
{
    std::size_t mark = loads.size();
    frame->OnCommand(ID_PREVIEW);
    ASSERT_TRUE(WaitForLoadOf(app.PreviewPagePath(), mark));
    ASSERT_TRUE(WaitForTicker(kGreenDrawn));

    Select(Root());
    PropertyPage *page = OpenTab(kBackgroundTab);
    ASSERT_NE(page, nullptr);
    auto *well = dynamic_cast<ColorWell *>(page->Control(kBackgroundColor));
    ASSERT_NE(well, nullptr);
    mark = loads.size();
    well->SetColor(kRed);
    ASSERT_TRUE(well->changed);
    well->changed();
    EXPECT_TRUE(frame->Live()->Pending());
    ASSERT_TRUE(WaitForLoadOf(app.PreviewPagePath(), mark));
    EXPECT_TRUE(WaitForTicker(kRedDrawn))
        << "background pixels " << last.background << ", text pixels " << last.text;
    EXPECT_EQ(Project().bgColor, kGreen) << "the preview committed the page's value";
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(InternalPreview, AChangeBringsThePreviewBackAfterThePageWentElsewhere)
{
    std::size_t mark = loads.size();
    frame->OnCommand(ID_PREVIEW);
    ASSERT_TRUE(WaitForLoadOf(app.PreviewPagePath(), mark));

    // As a link or the page's own script (an Internet action) takes the view away.
    const std::string elsewhere = TICKORA_SOURCE_DIR "/help/border.html";
    mark = loads.size();
    View()->load(QUrl::fromLocalFile(QString::fromStdString(elsewhere)));
    ASSERT_TRUE(WaitForLoadOf(elsewhere, mark));

    mark = loads.size();
    ChangeBackgroundOnThePage(kRed);
    ASSERT_TRUE(WaitForLoadOf(app.PreviewPagePath(), mark));
    EXPECT_EQ(Shown(), app.PreviewPagePath());
    EXPECT_TRUE(WaitForTicker(kRedDrawn))
        << "background pixels " << last.background << ", text pixels " << last.text;
}

TEST_F(InternalPreview, HelpRequestsLeaveThePreviewAloneUntilStopPreview)
{
    std::size_t mark = loads.size();
    frame->OnCommand(ID_PREVIEW);
    ASSERT_TRUE(WaitForLoadOf(app.PreviewPagePath(), mark));

    // What would show a help page otherwise: a page's help string, a topic asked for, the help
    // of the page a click in the outline opens.
    mark = loads.size();
    frame->Help().ShowHelpForId(ID_PUBLISH, nullptr, true);
    frame->Help().ShowHelp("border", {}, false, false);
    Click(Headline(0));
    Click(Root());
    EXPECT_EQ(frame->Info()->LastAddress(), app.PreviewPagePath());
    EXPECT_EQ(Shown(), app.PreviewPagePath());
    EXPECT_TRUE(app.helpLocked);

    frame->OnCommand(ID_PREVIEW_STOP);
    ASSERT_TRUE(WaitForLoadOf(kIndex, mark));
    EXPECT_EQ(Shown(), kIndex);
    EXPECT_FALSE(app.helpLocked);
    EXPECT_FALSE(frame->PreviewShown());
    for (std::size_t i = mark; i < loads.size(); ++i)
        EXPECT_NE(loads[i].path, app.PreviewPagePath()) << "the preview loaded again";

    // Stopped, a written-back change reloads nothing.
    ChangeBackgroundOnThePage(kRed);
    EXPECT_FALSE(frame->Live()->Pending());
}

TEST_F(InternalPreview, ANewProjectStopsThePreviewBeforeReplacingIt)
{
    std::size_t mark = loads.size();
    frame->OnCommand(ID_PREVIEW);
    ASSERT_TRUE(WaitForLoadOf(app.PreviewPagePath(), mark));
    ASSERT_TRUE(frame->PreviewShown());

    mark = loads.size();
    platform.messageAnswers = {MsgResult::No}; // do not save the changes
    doc.SetModifiedFlag(true);
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_FALSE(app.helpLocked);
    EXPECT_FALSE(frame->PreviewShown());
    EXPECT_FALSE(frame->Live()->Pending()) << "the change before New would reload the new project";
    ASSERT_TRUE(Until([&] { return frame->Info()->LastAddress() != app.PreviewPagePath(); }));
    ASSERT_TRUE(Until([&] { return !View()->page()->isLoading() && loads.size() > mark; }));
    EXPECT_NE(Shown(), app.PreviewPagePath());
}

} // namespace
} // namespace tickora
