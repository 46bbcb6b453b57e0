// The page protocol of the application object: every open page is asked, one refusal is enough
// to stop the caller, and the answer starts afresh on each request.
#include "content/application.h"
#include "content/document.h"
#include "core/headlessplatform.h"
#include "core/settingsstore.h"
#include "resources/ids/commandids.h"

#include <gtest/gtest.h>

#include <vector>

namespace tickora {
namespace {

// A property page as the protocol sees it: it answers the commit hint with its verdict.
class PageView : public DocumentView
{
public:
    PageView(Application &app, bool agrees) : app(app), agrees(agrees) {}
    void OnUpdate(int hint) override
    {
        hints.push_back(hint);
        if (hint == HINT_COMMIT && !agrees)
            app.pagesValid = false;
    }
    Application &app;
    bool agrees;
    std::vector<int> hints;
};

class PageProtocolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform.programFolder = "/nonexistent-tickora-folder/";
        app.InitInstance();
    }
    HeadlessPlatform platform;
    MemorySettingsStore store;
    Application app{platform, store};
};

TEST_F(PageProtocolTest, WithoutDocumentOrPagesEverythingCommits)
{
    app.pagesValid = false; // left over from an earlier refusal
    EXPECT_TRUE(app.CommitPages());
    Document doc(app);
    app.document = &doc;
    EXPECT_TRUE(app.CommitPages());
    app.RefreshPages();
    app.document = nullptr;
}

TEST_F(PageProtocolTest, OneRefusingPageStopsTheCommitUntilItAgrees)
{
    Document doc(app);
    app.document = &doc;
    PageView first(app, true);
    PageView second(app, false);
    doc.AddView(&first);
    doc.AddView(&second);

    EXPECT_FALSE(app.CommitPages());
    EXPECT_EQ(first.hints, std::vector<int>{HINT_COMMIT});
    EXPECT_EQ(second.hints, std::vector<int>{HINT_COMMIT});

    second.agrees = true;
    EXPECT_TRUE(app.CommitPages()) << "a past refusal must not stick";

    app.RefreshPages();
    EXPECT_EQ(first.hints.back(), HINT_REFRESH);
    EXPECT_EQ(second.hints.back(), HINT_REFRESH);

    doc.RemoveView(&first);
    doc.RemoveView(&second);
    app.document = nullptr;
}

} // namespace
} // namespace tickora
