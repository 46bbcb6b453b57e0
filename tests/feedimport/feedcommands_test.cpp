// tickora-cli import-feed and export-input --feed, run as a user runs them: from a file, from
// standard input and from an address served on 127.0.0.1; the choices; a second import that
// replaces the first; and the failures, which leave every file as it was.
#include "cli/clifixture.h"
#include "content/feedheadlines.h"
#include "content/objectheadline.h"
#include "core/paramemitter.h"
#include "feeds/localhttpserver.h"
#include "support/docfixture.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace tickora {
namespace {

using clitest::ReadFile;
using clitest::RunResult;
using clitest::WriteFile;
using feedstest::LocalHttpServer;

std::string Rss(const std::vector<std::string> &titles)
{
    std::string rss = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
                      "<title>Harbour</title><link>https://harbour.example.org/</link>";
    for (const std::string &title : titles) {
        rss.append("<item><title>").append(title);
        rss.append("</title><link>https://harbour.example.org/").append(title);
        // The description arrives as markup inside text, so the status "More on a" that the import
        // test expects shows that the tags are dropped.
        rss.append("</link><description>&lt;p&gt;More on ").append(title);
        rss.append("&lt;/p&gt;</description><pubDate>Mon, 14 Dec 2026 09:30:00 +0000</pubDate>");
        rss.append("</item>");
    }
    return rss + "</channel></rss>";
}

// Each test starts with news.tkr in the fixture's directory, a project holding the single user
// headline "Ours", and with feed.xml holding the items a, b and c. env.doc is the one document
// every check opens files into.
class FeedCommands : public clitest::CliFixture
{
protected:
    void SetUp() override
    {
        CliFixture::SetUp();
        project = (dir / "news.tkr").string();
        // A project of the user's: its headline is theirs.
        env.doc.OnNewDocument();
        // Row 0 of the new document is renamed so that the tests can tell the user's row from the
        // imported ones.
        Headline(env.doc, 0).text = "Ours";
        Headline(env.doc, 0).name = ObjectHeadline::TextLabel("Ours");
        std::string error;
        // A fatal failure in SetUp keeps the test body from running when the project cannot be
        // saved.
        ASSERT_TRUE(env.doc.SaveToFile(project, error)) << error;
        feed = (dir / "feed.xml").string();
        WriteFile(feed, Rss({"a", "b", "c"}));
    }

    // Casts without checking, so the row must exist and must hold an ObjectHeadline. The reference
    // points into doc and is only good until the next file is opened into it.
    static ObjectHeadline &Headline(Document &doc, int row)
    {
        return static_cast<ObjectHeadline &>(*doc.Tree().RootItem()->Child(row)->GetNode());
    }

    // The headlines of a project file, those from a feed marked with a star.
    std::vector<std::string> Headlines(const std::string &path)
    {
        // Opening replaces whatever env.doc held, so after this call Headline(env.doc, row) reads
        // rows of this file; the tests rely on that order. A failed open is only an EXPECT
        // failure, and the list is then built from the document as it stands.
        std::string error;
        EXPECT_TRUE(env.doc.OnOpenDocument(path, &error)) << error;
        std::vector<std::string> texts;
        TreeItem *root = env.doc.Tree().RootItem();
        // Only top-level rows are read, in tree order. A document without a root gives an empty
        // list.
        for (TreeItem *item = root ? root->FirstChild() : nullptr; item;
             item = item->NextSibling()) {
            const auto &h = static_cast<const ObjectHeadline &>(*item->GetNode());
            texts.push_back((FeedHeadlines::IsFromFeed(h) ? "*" : "") + h.text);
        }
        return texts;
    }

    // Runs the tool while this process's event loop serves the local web server.
    RunResult RunServing(const std::vector<std::string> &args)
    {
        // Each call spins a nested event loop for 10 ms, which handles the server's pending socket
        // events, and then returns.
        whileWaiting = [] {
            QEventLoop wait;
            QTimer::singleShot(10, &wait, &QEventLoop::quit);
            wait.exec();
        };
        RunResult r = Run(args);
        // Cleared so that plain Run calls after this one do not spin the loop.
        whileWaiting = nullptr;
        return r;
    }

    AppDoc env;
    std::string project;
    std::string feed;
};

TEST_F(FeedCommands, ImportsAFileWithTheChosenOptions)
{
    const std::string out = (dir / "out.tkr").string();
    // --max 2 keeps the first two items. --target sets the link target, --status takes the
    // description as status text, and --dates turns on the headline's commence date.
    const RunResult r = Run({"import-feed", project, feed, "-o", out, "--max", "2", "--target",
                             "_blank", "--status", "--dates"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // The user's row stays first. Imported rows follow in feed order, each marked as coming from
    // the feed.
    EXPECT_EQ(Headlines(out), (std::vector<std::string>{"Ours", "*a", "*b"}));
    // This is row 1 of the file that Headlines(out) has just opened: the headline made from item
    // a.
    const ObjectHeadline &a = Headline(env.doc, 1);
    EXPECT_EQ(a.url, "https://harbour.example.org/a");
    EXPECT_EQ(a.target, "_blank");
    EXPECT_EQ(a.status, "More on a");
    EXPECT_EQ(a.useCommenceDate, 1);
    // The project named stays as it was.
    EXPECT_EQ(Headlines(project), (std::vector<std::string>{"Ours"}));

    // Without the options: all items, "_self", no status text, no dates; --opt=value works.
    ASSERT_EQ(Run({"import-feed", "--output=" + out, project, feed}).exitCode, 0);
    // The second run writes out anew from the unchanged project, so the file holds four rows
    // rather than the earlier two plus four. This call also reopens out, which the checks of row 1
    // below need after project was opened above.
    EXPECT_EQ(Headlines(out), (std::vector<std::string>{"Ours", "*a", "*b", "*c"}));
    EXPECT_EQ(Headline(env.doc, 1).target, "_self");
    EXPECT_EQ(Headline(env.doc, 1).status, "");
    EXPECT_EQ(Headline(env.doc, 1).useCommenceDate, 0);
}

// Without --replace, each import adds the feed's items after those already there: a, b and c, then
// d and e behind them. With --replace, every earlier feed row goes and only f is added, while the
// user's row is kept. The project itself is a valid -o target.
TEST_F(FeedCommands, ReplaceSwapsTheEarlierImportAndKeepsTheUsersHeadlines)
{
    ASSERT_EQ(Run({"import-feed", project, feed, "-o", project}).exitCode, 0);
    WriteFile(feed, Rss({"d", "e"}));
    ASSERT_EQ(Run({"import-feed", project, feed, "-o", project}).exitCode, 0);
    EXPECT_EQ(Headlines(project), (std::vector<std::string>{"Ours", "*a", "*b", "*c", "*d", "*e"}));
    WriteFile(feed, Rss({"f"}));
    ASSERT_EQ(Run({"import-feed", project, feed, "-o", project, "--replace"}).exitCode, 0);
    EXPECT_EQ(Headlines(project), (std::vector<std::string>{"Ours", "*f"}));
}

TEST_F(FeedCommands, ReadsStandardInput)
{
    // The fixture feeds this file to the tool's standard input, which the operand "-" names. It
    // stays set, so the export-input run below reads the same feed.
    stdinFile = feed;
    const std::string out = (dir / "out.tkr").string();
    const RunResult r = Run({"import-feed", project, "-", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Headlines(out), (std::vector<std::string>{"Ours", "*a", "*b", "*c"}));

    // The input file of a feed on standard input, written to standard output without -o.
    const RunResult input = Run({"export-input", project, "--feed", "-", "--max", "1"});
    ASSERT_EQ(input.exitCode, 0) << input.err;
    // The input file writes texts in single quotes. --max 1 leaves only item a in it.
    EXPECT_NE(input.out.find("'a'"), std::string::npos) << input.out;
    EXPECT_EQ(input.out.find("'b'"), std::string::npos) << input.out;
}

TEST_F(FeedCommands, DownloadsAnAddressAndKeepsAnInputFileCurrent)
{
    // The server runs in this process, so every tool run that downloads from it goes through
    // RunServing.
    LocalHttpServer server;
    LocalHttpServer::Route route;
    route.body = QByteArray::fromStdString(Rss({"first", "second"}));
    server.Add("/feed", route);
    const std::string address = server.Url("/feed").toString().toStdString();
    const std::string input = (dir / "headline.txt").string();

    RunResult r = RunServing({"export-input", project, "--feed", address, "-o", input});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string firstInput = ReadFile(input);
    EXPECT_NE(firstInput.find("'first'"), std::string::npos) << firstInput;

    // The file is what the designer writes for the project with the feed imported.
    const std::string imported = (dir / "imported.tkr").string();
    r = RunServing({"import-feed", project, address, "-o", imported});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Called only to open imported into env.doc. Its input file can then be built in memory and
    // compared byte for byte with what export-input wrote.
    Headlines(imported);
    EXPECT_EQ(env.doc.BuildParameters(InputFileMode, std::string()), firstInput);

    // The site's feed changes; the next run replaces the items, the user's headline stays.
    route.body = QByteArray::fromStdString(Rss({"third"}));
    // The route is added again under the same path so that the server answers with the new body.
    server.Add("/feed", route);
    r = RunServing({"export-input", project, "--feed", address, "-o", input});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string secondInput = ReadFile(input);
    // The imports went to imported.tkr, so the project itself holds no feed rows. Each
    // export-input reads the feed anew, and only the current item appears next to the user's
    // headline.
    EXPECT_NE(secondInput.find("'third'"), std::string::npos);
    EXPECT_EQ(secondInput.find("'first'"), std::string::npos);
    EXPECT_NE(secondInput.find("'Ours'"), std::string::npos);

    // Without --feed, the project's own input file, as the older form writes it.
    const std::string plain = (dir / "plain.txt").string();
    ASSERT_EQ(Run({"export-input", project, "-o", plain}).exitCode, 0);
    // The older form takes the option first, then the output file, then the project. It overwrites
    // input, which is then compared with plain.
    ASSERT_EQ(Run({"--export-input", input, project}).exitCode, 0);
    EXPECT_EQ(ReadFile(plain), ReadFile(input));
}

// Every bad run must leave out with its sentinel text and the project unchanged. Exit code 1 marks
// a run that failed on its input, and its explanation must be exactly one line. Exit code 2 marks
// a wrong command line. The message is only checked to contain the named part.
TEST_F(FeedCommands, FailuresSayWhyAndChangeNoFile)
{
    LocalHttpServer server;
    LocalHttpServer::Route missing;
    missing.status = 404;
    missing.body = "gone";
    server.Add("/gone", missing);
    WriteFile(dir / "page.html", "<html>not a feed</html>");
    // A valid feed whose channel has no items.
    WriteFile(dir / "empty.xml", Rss({}));
    const std::string out = (dir / "out.tkr").string();
    WriteFile(out, "the user's file");

    struct Case {
        const char *what;
        std::vector<std::string> args;
        int exitCode;
        std::string named; // what the message names
    };
    // none.xml and none.tkr are never created. The --feed= case gives the option an empty value.
    // Passing "-" twice would need standard input for both operands.
    const Case cases[] = {
        {"not a feed",
         {"import-feed", project, (dir / "page.html").string(), "-o", out},
         1,
         (dir / "page.html").string()},
        {"no items",
         {"import-feed", project, (dir / "empty.xml").string(), "-o", out},
         1,
         "no items"},
        {"no such feed",
         {"import-feed", project, (dir / "none.xml").string(), "-o", out},
         1,
         "none.xml"},
        {"server refuses",
         {"import-feed", project, server.Url("/gone").toString().toStdString(), "-o", out},
         1,
         "404"},
        {"no such project",
         {"import-feed", (dir / "none.tkr").string(), feed, "-o", out},
         1,
         "none.tkr"},
        {"export-input of a bad feed",
         {"export-input", project, "--feed", (dir / "page.html").string(), "-o", out},
         1,
         "page.html"},
        {"no output", {"import-feed", project, feed}, 2, "usage"},
        {"one operand", {"import-feed", project, "-o", out}, 2, "usage"},
        {"three operands", {"import-feed", project, feed, feed, "-o", out}, 2, "usage"},
        {"max not a number", {"import-feed", project, feed, "-o", out, "--max", "x"}, 2, "--max"},
        {"max zero", {"import-feed", project, feed, "-o", out, "--max", "0"}, 2, "--max"},
        {"unknown option", {"import-feed", project, feed, "-o", out, "--colour"}, 2, "colour"},
        {"replace is import-feed's",
         {"export-input", project, "--feed", feed, "-o", out, "--replace"},
         2,
         "replace"},
        {"project and feed both standard input",
         {"import-feed", "-", "-", "-o", out},
         2,
         "standard input"},
        {"a choice of --feed without it",
         {"export-input", project, "-o", out, "--max", "2"},
         2,
         "--feed"},
        {"an empty --feed", {"export-input", project, "--feed=", "-o", out}, 2, "--feed"},
    };
    for (const Case &c : cases) {
        // Every case runs with the event loop served, because the refusing server needs it; for
        // the other cases the spin only adds time.
        const RunResult r = RunServing(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << c.what << ": " << r.err;
        // Usage errors are not held to one line here.
        if (c.exitCode == 1) {
            EXPECT_EQ(r.ErrLines(), 1) << c.what << ": " << r.err;
        }
        EXPECT_EQ(ReadFile(out), "the user's file") << c.what;
    }
    // Every case wrote to out, and none of them touched the project, which still holds only the
    // user's row.
    EXPECT_EQ(Headlines(project), (std::vector<std::string>{"Ours"}));
}

} // namespace
} // namespace tickora
