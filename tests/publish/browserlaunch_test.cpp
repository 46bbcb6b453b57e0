// Opening a page or address outside the designer: which program starts with which argument and
// environment for each combination of the browser settings, and the message when it fails. The
// launches go to the scripted platform, so no browser starts.
#include "publish/browserlaunch.h"

#include "resources/ids/messageids.h"
#include "resources/stringtable.h"
#include "support/docfixture.h"

#include <gtest/gtest.h>

namespace tickora {
namespace {

TEST(BrowserLaunch, ProgramArgumentAndEnvironmentForEachSetting)
{
    const std::string page = "/opt/tickora/Preview/~Tickora.html";
    const std::string web = "https://www.zelta.example/faq/Tickora.html";
    const EnvironmentChanges classPath = {{"CLASSPATH", "/opt/tickora/"}};
    const struct {
        const char *browser;
        bool local;
        bool setClassPath;
        std::string address;
        bool defaultHandler;
        std::string argument;
        EnvironmentChanges environment;
    } cases[] = {
        // No browser set: the system's handler, whatever the other settings say.
        {"", false, false, page, true, "", {}},
        {"", true, true, page, true, "", {}},
        {"", false, false, web, true, "", {}},
        // A browser: the "file:/" form of a local path, or the path itself.
        {"/usr/bin/firefox", false, false, page, false, "file:" + page, {}},
        {"/usr/bin/firefox", true, false, page, false, page, {}},
        {"/usr/bin/firefox", false, true, page, false, "file:" + page, classPath},
        {"/usr/bin/firefox", true, true, page, false, page, classPath},
        // A web address reaches the browser unchanged.
        {"/usr/bin/firefox", false, false, web, false, web, {}},
        // A Windows path keeps the Part's form; a name with spaces stays one argument.
        {"/usr/bin/firefox",
         false,
         false,
         "C:\\Preview\\~Tickora.html",
         false,
         "file:/C:\\Preview\\~Tickora.html",
         {}},
        {"/opt/My Browser/run me",
         false,
         false,
         "/tmp/a b;rm -rf x.html",
         false,
         "file:/tmp/a b;rm -rf x.html",
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.browser) + " " + c.address);
        const BrowserLaunch launch = PlanBrowserLaunch({c.browser, c.local, c.setClassPath},
                                                       "/opt/tickora/", c.address);
        EXPECT_EQ(launch.defaultHandler, c.defaultHandler);
        EXPECT_EQ(launch.address, c.address);
        if (c.defaultHandler) {
            EXPECT_TRUE(launch.program.empty());
            continue;
        }
        EXPECT_EQ(launch.program, c.browser);
        EXPECT_EQ(launch.arguments, std::vector<std::string>{c.argument});
        EXPECT_EQ(launch.environment, c.environment);
    }
}

TEST(BrowserLaunch, AppStartsTheBrowserOrReportsTheFailure)
{
    AppDoc env;
    env.platform.programFolder = "/opt/tickora/";
    env.app.OpenInBrowser("/p/page.html");
    EXPECT_EQ(env.platform.openedUrls, std::vector<std::string>{"/p/page.html"});
    EXPECT_TRUE(env.platform.prompts.empty());

    env.app.browserPath = "/usr/bin/chromium";
    env.app.browserClassPath = 1;
    env.app.OpenInBrowser("/p/page.html");
    ASSERT_EQ(env.platform.startedProcesses.size(), 1u);
    EXPECT_EQ(env.platform.startedProcesses[0].program, "/usr/bin/chromium");
    EXPECT_EQ(env.platform.startedProcesses[0].args, std::vector<std::string>{"file:/p/page.html"});
    EXPECT_EQ(env.platform.startedProcesses[0].environment,
              (EnvironmentChanges{{"CLASSPATH", "/opt/tickora/"}}));

    // Neither way of starting it worked: the same message either way, with the stop icon.
    env.platform.processStarts = false;
    env.app.OpenInBrowser("/p/page.html");
    env.app.browserPath.clear();
    env.platform.urlOpens = false;
    env.app.OpenInBrowser("/p/page.html");
    ASSERT_EQ(env.platform.prompts.size(), 2u);
    for (const auto &prompt : env.platform.prompts) {
        EXPECT_EQ(prompt.text, LoadString(kMsgBrowserFailed));
        EXPECT_EQ(prompt.buttons, MsgButtons::Ok);
        EXPECT_EQ(prompt.icon, MsgIcon::Error);
    }
}

} // namespace
} // namespace tickora
