// The help rules on a recording output: what goes to the status line, the tooltip and the
// Info/Preview window, and when the help page is left alone.
#include "content/application.h"
#include "core/settingsstore.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/headlinepageids.h"
#include "resources/ids/linkpageids.h"
#include "resources/ids/outputactionpageids.h"
#include "support/fakeplatform.h"
#include "workspace/help/helpoutput.h"
#include "workspace/help/helpsystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tickora {
namespace {

struct RecordingOutput : HelpOutput {
    void SetStatusText(const std::string &text) override { status = text; }
    bool BrowserAvailable() const override { return browser; }
    bool InfoVisible() const override { return visible; }
    void ShowInfo() override { visible = true; }
    void Navigate(const std::string &address) override { navigated.push_back(address); }
    void OpenExternal(const std::string &address) override { external.push_back(address); }

    bool browser = true;
    bool visible = true;
    std::string status;
    std::vector<std::string> navigated;
    std::vector<std::string> external;
};

class HelpRules : public ::testing::Test
{
protected:
    std::string Page(const std::string &topic) { return folder + topic + ".html"; }

    FakePlatform platform;
    MemorySettingsStore settings;
    Application app{platform, settings};
    RecordingOutput out;
    std::string folder = TICKORA_SOURCE_DIR "/help/";
    HelpSystem help{app, out, folder};
};

TEST_F(HelpRules, PassiveHelpShowsTitleDescriptionAndTopicOnce)
{
    std::string tip;
    EXPECT_TRUE(help.ShowHelpForId(kHeadlineText, &tip, true)); // topic "headlinetext": no page
    EXPECT_EQ(tip, "Headline Text");
    EXPECT_EQ(out.status, "The text to use as a headline");
    EXPECT_TRUE(out.navigated.empty());

    EXPECT_TRUE(help.ShowHelpForId(kHeadlinePage, &tip, true)); // topic "headline": page exists
    EXPECT_EQ(tip, "Headline");
    ASSERT_EQ(out.navigated.size(), 1u);
    EXPECT_EQ(out.navigated[0], Page("headline"));
    // The same topic again does not reload the page.
    help.ShowHelpForId(kHeadlinePage, &tip, true);
    EXPECT_EQ(out.navigated.size(), 1u);
}

TEST_F(HelpRules, LockedTopicStaysUntilHelpContents)
{
    help.ShowHelpForId(kHeadlinePage, nullptr, true);
    help.ToggleLock();
    help.ShowHelpForId(kLinkPage, nullptr, true);
    EXPECT_EQ(out.status, "Link");
    help.ShowHelpForId(kLinkPage, nullptr, false); // F1 does not change it either
    help.OnPageHelpKey(kFontPage);
    EXPECT_EQ(out.navigated.size(), 1u);

    help.HelpContents();
    EXPECT_FALSE(app.helpLocked);
    ASSERT_EQ(out.navigated.size(), 2u);
    EXPECT_EQ(out.navigated.back(), Page("contents"));
}

TEST_F(HelpRules, NothingToShowForUnknownOrEmptyIds)
{
    out.status = "unchanged";
    EXPECT_FALSE(help.ShowHelpForId(0, nullptr, false));
    EXPECT_FALSE(help.ShowHelpForId(kOutputActionPage, nullptr, false)); // the output page has none
    EXPECT_EQ(out.status, "unchanged");
    EXPECT_TRUE(out.navigated.empty());
}

TEST_F(HelpRules, WithoutBrowserOnlyExplicitHelpOpensTheExternalBrowser)
{
    out.browser = false;
    out.visible = false;
    help.ShowHelpForId(kHeadlinePage, nullptr, true);
    EXPECT_TRUE(out.external.empty());
    help.ShowHelpForId(kHeadlinePage, nullptr, false);
    ASSERT_EQ(out.external.size(), 1u);
    EXPECT_EQ(out.external[0], Page("headline"));
    EXPECT_FALSE(out.visible);
    // The topic is not remembered, so asking again opens it again.
    help.ShowHelpForId(kHeadlinePage, nullptr, false);
    EXPECT_EQ(out.external.size(), 2u);
    // The index is shown only where there is a browser.
    help.HelpIndex();
    EXPECT_EQ(out.external.size(), 2u);
}

TEST_F(HelpRules, ExplicitHelpBringsTheHiddenPaneAndContextNumbersMapToIds)
{
    out.visible = false;
    help.OnHelpContext(65536 + kHeadlinePage);
    EXPECT_TRUE(out.visible);
    ASSERT_EQ(out.navigated.size(), 1u);
    help.OnPageHelpKey(kLinkPage);
    EXPECT_EQ(help.recordedPageId, kLinkPage);
    EXPECT_EQ(out.navigated.back(), Page("link"));
    help.OnHelpContext(131172); // the recorded page
    EXPECT_EQ(out.navigated.size(), 2u);
    help.ShowHelp("https://faq.example/tickora", {}, false, true);
    EXPECT_EQ(out.navigated.back(), "https://faq.example/tickora");
    EXPECT_TRUE(app.lastHelpTopic.empty());
}

TEST_F(HelpRules, IdleTextIsTheF1Prompt)
{
    help.ShowIdleText();
    EXPECT_EQ(out.status, "For Help, press F1");
}

} // namespace
} // namespace tickora
