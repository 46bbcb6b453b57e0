// File > Import Headlines from Feed driven as a user drives it: a feed file named and loaded,
// its items previewed, the choices made and the import taken as one change that the save
// question covers; a second import replacing the first; a download from a server of the test's
// own with progress and Stop; and a bad feed, which says why and imports nothing.
#include "workspace/framefixture.h"

#include "content/feedheadlines.h"
#include "content/objectheadline.h"
#include "feeds/localhttpserver.h"
#include "resources/ids/commandids.h"
#include "resources/ids/feedimportdialogids.h"
#include "resources/ids/headlinepageids.h"
#include "resources/ids/windowids.h"
#include "support/tempfolder.h"
#include "workspace/dialogs/feedimportdialog.h"
#include "workspace/frame/undohistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <fstream>

namespace tickora {
namespace {

using feedstest::LocalHttpServer;

// Builds an RSS 2.0 channel titled "Harbour" with one item per title; each title also makes the
// item's link and its description "More on <title>", which the import later turns into the
// headline's status text. The titles go in as UTF-8 exactly as given, so the tests pass only plain
// words.
QByteArray Rss(const QStringList &titles)
{
    QByteArray rss = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
                     "<title>Harbour</title>";
    for (const QString &title : titles) {
        rss += "<item><title>" + title.toUtf8() + "</title><link>https://harbour.example.org/"
            + title.toUtf8() + "</link><description>More on " + title.toUtf8()
            + "</description></item>";
    }
    // The closing tags come last, so the "cut short" case, which keeps only the first 60 bytes,
    // loses them and the feed ends unfinished.
    return rss + "</channel></rss>";
}

// Adds to the frame fixture a temporary folder that holds the feed files each test writes.
class FeedImport : public FrameFixture
{
protected:
    // Widgets are found by their numeric id used as the object name; a missing one fails the test
    // with that id in the message but still returns null.
    template<class W> static W *Find(QDialog *dialog, int id)
    {
        W *w = dialog->findChild<W *>(QString::number(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }

    // Writes the bytes unchanged in binary mode and returns the full path; writing the same name
    // again overwrites the file, as the bad-feed loop does with "bad.xml".
    std::string WriteFeed(const std::string &name, const QByteArray &bytes)
    {
        std::string path = folder.Path(name);
        std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
        return path;
    }

    // Names the feed in the dialog and loads it as the user does: typed, then Enter.
    static void LoadFeed(QDialog *dialog, const QString &feed)
    {
        auto *source = Find<QLineEdit>(dialog, kFeedSource);
        source->setFocus();
        source->setText(feed);
        // Return in the source field loads the feed; the first test checks that the dialog stays
        // open, so Enter does not act as OK.
        QTest::keyClick(source, Qt::Key_Return);
    }

    // Lists the preview rows' first-column text in order, with disabled rows in parentheses: after
    // the item limit is lowered to 2 of 3 items the list reads a, b, (c).
    static QStringList Preview(QDialog *dialog)
    {
        QStringList rows;
        auto *preview = Find<QTreeWidget>(dialog, kFeedPreview);
        for (int i = 0; i < preview->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = preview->topLevelItem(i);
            rows << (row->isDisabled() ? QStringLiteral("(%1)") : QStringLiteral("%1"))
                        .arg(row->text(0));
        }
        return rows;
    }

    // Walks the root's children in tree order and marks with "*" each headline that
    // FeedHeadlines::IsFromFeed still counts as the feed's, so one list shows both the order and
    // which rows belong to an import.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (TreeItem *item = Root()->FirstChild(); item; item = item->NextSibling()) {
            const auto &h = static_cast<const ObjectHeadline &>(*item->GetNode());
            texts.push_back((FeedHeadlines::IsFromFeed(h) ? "*" : "") + h.text);
        }
        return texts;
    }

    TempFolder folder;
};

TEST_F(FeedImport, AFeedFileBecomesHeadlinesInOneChangeAndALaterImportReplacesThem)
{
    const std::string feed = WriteFeed("feed.xml", Rss({"a", "b", "c"}));
    // Starts unmodified, so the IsModified checks show that only OK, and not the dialog's own
    // controls, changes the project.
    doc.SetModifiedFlag(false);
    OnNextDialog([&](QDialog *dialog) {
        EXPECT_FALSE(Find<QPushButton>(dialog, kButtonOk)->isEnabled()) << "nothing loaded yet";
        LoadFeed(dialog, QString::fromStdString(feed));
        EXPECT_TRUE(dialog->isVisible()) << "Enter loads the feed and imports nothing yet";
        EXPECT_EQ(Preview(dialog), QStringList({"a", "b", "c"}));
        EXPECT_EQ(Find<QLabel>(dialog, kFeedMessage)->text(),
                  QStringLiteral("Harbour: 3 item(s)."));
        EXPECT_FALSE(Find<QCheckBox>(dialog, kFeedReplace)->isChecked()) << "no earlier import";
        // Lowering the limit to 2 disables the third row, and that row is not imported.
        Find<QSpinBox>(dialog, kFeedMaxItems)->setValue(2);
        EXPECT_EQ(Preview(dialog), QStringList({"a", "b", "(c)"}));
        Find<QComboBox>(dialog, kFeedTarget)->setCurrentText(QStringLiteral("_blank"));
        // Turning on the status option is what makes the item's description become the headline's
        // status text, as checked below.
        Find<QCheckBox>(dialog, kFeedStatus)->click();
        EXPECT_FALSE(doc.IsModified()) << "the dialog itself changes nothing";
        Find<QPushButton>(dialog, kButtonOk)->click();
    });
    frame->OnCommand(ID_FILE_IMPORT_FEED);
    Settle();
    ASSERT_EQ(dialogsSeen, 1);
    // The imported headlines come after the headline the new project already has, and "c" is left
    // out because of the limit.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Enter headline here...", "*a", "*b"}));
    EXPECT_TRUE(doc.IsModified());
    const auto &a = static_cast<const ObjectHeadline &>(*Headline(1)->GetNode());
    EXPECT_EQ(a.target, "_blank");
    EXPECT_EQ(a.status, "More on a");
    // The first new headline is selected, with its page, and labelled as the feed's.
    EXPECT_EQ(doc.Tree().Selected(), Headline(1));
    EXPECT_EQ(Headline(1)->Label(), "Feed: a");
    PropertyPage *page = OpenTab(0);
    EXPECT_EQ(ControlOf<QPlainTextEdit>(page, kHeadlineText)->toPlainText(), QStringLiteral("a"));

    // Looking at a feed headline's page keeps it the feed's; the user's edit makes it theirs.
    Click(Headline(2));
    page = OpenTab(0);
    ControlOf<QPlainTextEdit>(page, kHeadlineText)->setPlainText(QStringLiteral("b, mine"));
    Click(Headline(1));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Enter headline here...", "*a", "b, mine"}));

    // The next import offers to replace the earlier one's headline, in its place, also while
    // that headline's page is open.
    const std::string next = WriteFeed("next.xml", Rss({"x", "y"}));
    OnNextDialog([&](QDialog *dialog) {
        // Replace starts checked, and its label mentions a count of 1, because only "a" still
        // belongs to the earlier import after "b" was edited.
        EXPECT_TRUE(Find<QCheckBox>(dialog, kFeedReplace)->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(dialog, kFeedReplace)->text().contains(QLatin1String("1")));
        LoadFeed(dialog, QString::fromStdString(next));
        Find<QPushButton>(dialog, kButtonOk)->click();
    });
    frame->OnCommand(ID_FILE_IMPORT_FEED);
    Settle();
    // The new items take the place of "*a", ahead of the user's "b, mine", which stays as it was.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Enter headline here...", "*x", "*y", "b, mine"}));
    EXPECT_EQ(doc.Tree().Selected(), Headline(1));
    page = OpenTab(0);
    EXPECT_EQ(ControlOf<QPlainTextEdit>(page, kHeadlineText)->toPlainText(), QStringLiteral("x"));
}

// An import is one step of the edit history: undoing a later edit leaves the import (and the
// project modified), undoing the import takes its headlines away, and redo brings them back.
TEST_F(FeedImport, AnImportIsOneStepThatUndoTakesBackAndALaterUndoLeaves)
{
    const std::string feed = WriteFeed("feed.xml", Rss({"a", "b"}));
    // Committing the pages, clearing the flag and marking the history as replaced give a clean
    // starting point whose bytes the undo of the import must give back exactly.
    app.CommitPages();
    doc.SetModifiedFlag(false);
    frame->History().ContentsReplaced();
    const std::vector<std::uint8_t> saved = doc.SaveToBytes();
    OnNextDialog([&](QDialog *dialog) {
        LoadFeed(dialog, QString::fromStdString(feed));
        Find<QPushButton>(dialog, kButtonOk)->click();
    });
    frame->OnCommand(ID_FILE_IMPORT_FEED);
    Settle();
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Enter headline here...", "*a", "*b"}));
    // Refreshes the action texts; the part before the tab is compared so that the shortcut is left
    // out.
    frame->UpdateCommandUI();
    EXPECT_EQ(frame->Action(ID_EDIT_UNDO)->text().section(QLatin1Char('\t'), 0, 0),
              QStringLiteral("&Undo Import Headlines from Feed"));
    const std::vector<std::uint8_t> imported = doc.SaveToBytes();

    // Deleting a headline after the import gives a later step to undo first.
    Select(Headline(0));
    frame->OnCommand(ID_EDIT_DELETE);
    ASSERT_EQ(Texts(), (std::vector<std::string>{"*a", "*b"}));
    frame->OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(doc.SaveToBytes(), imported);
    // Undoing only the later edit must keep the project modified, because the import is still
    // unsaved.
    EXPECT_TRUE(doc.IsModified()) << "the import would be lost without a save question";

    // The second undo takes the import away and returns the exact starting bytes, and the project
    // is unmodified again because the starting point was clean.
    frame->OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Enter headline here..."}));
    EXPECT_EQ(doc.SaveToBytes(), saved);
    EXPECT_FALSE(doc.IsModified());
    frame->OnCommand(ID_EDIT_REDO);
    EXPECT_EQ(doc.SaveToBytes(), imported);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(FeedImport, ADownloadShowsProgressAndStopEndsIt)
{
    // The server has two routes: "/slow" trickles its body so that progress and Stop can be seen,
    // and "/feed" sends its whole body at once.
    LocalHttpServer server;
    LocalHttpServer::Route slow;
    slow.mode = LocalHttpServer::Mode::Trickle;
    slow.body = Rss({"slow"});
    server.Add("/slow", slow);
    LocalHttpServer::Route whole;
    whole.body = Rss({"fast", "news"});
    server.Add("/feed", whole);
    doc.SetModifiedFlag(false);
    const std::vector<std::string> before = Texts();

    OnNextDialog([&](QDialog *dialog) {
        auto *message = Find<QLabel>(dialog, kFeedMessage);
        auto *stop = Find<QPushButton>(dialog, kFeedStop);
        LoadFeed(dialog, server.Url("/slow").toString());
        // While a download is running, Stop is enabled and Load is disabled.
        EXPECT_TRUE(stop->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(dialog, kFeedLoad)->isEnabled());
        // Some bytes arrive (a trickle of one every 100 ms), then the user stops.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return message->text().contains(QLatin1String("of")); }, 60000))
            << message->text().toStdString();
        EXPECT_GT(Find<QProgressBar>(dialog, kFeedProgress)->value(), 0);
        stop->click();
        // Stop turns disabled once the download has ended, which is when the cancelled message can
        // be checked.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stop->isEnabled(); }, 60000));
        EXPECT_EQ(message->text(), QStringLiteral("The download was cancelled."));
        EXPECT_FALSE(Find<QPushButton>(dialog, kButtonOk)->isEnabled());

        // The same dialog loads again after a cancel, and a complete download enables OK.
        LoadFeed(dialog, server.Url("/feed").toString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stop->isEnabled(); }, 60000));
        EXPECT_EQ(Preview(dialog), QStringList({"fast", "news"}));
        EXPECT_TRUE(Find<QPushButton>(dialog, kButtonOk)->isEnabled());
        // Cancel: nothing is imported.
        Find<QPushButton>(dialog, kButtonCancel)->click();
    });
    frame->OnCommand(ID_FILE_IMPORT_FEED);
    Settle();
    // Only one dialog was opened, and Cancel leaves the headlines and the modified flag untouched.
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_EQ(Texts(), before);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(FeedImport, ABadFeedSaysWhyAndCannotBeImported)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        QString message;
    };
    // Each bad input has its own message: something that is not a feed, a feed cut short, and a
    // valid feed whose items have nothing to import.
    const Case cases[] = {
        {"a web page", "<html><body>news</body></html>",
         QStringLiteral("The file is not a feed (RSS, Atom or JSON Feed).")},
        {"cut short", Rss({"a"}).left(60), QStringLiteral("The feed ends before it is complete.")},
        {"no items", Rss({}),
         QStringLiteral("Harbour has no items with a title or summary to import.")},
    };
    doc.SetModifiedFlag(false);
    const std::vector<std::string> before = Texts();
    for (const Case &c : cases) {
        const std::string feed = WriteFeed("bad.xml", c.bytes);
        // The step captures the case and the path by reference, which works because OnCommand and
        // Settle finish before the loop moves on.
        OnNextDialog([&](QDialog *dialog) {
            LoadFeed(dialog, QString::fromStdString(feed));
            EXPECT_EQ(Find<QLabel>(dialog, kFeedMessage)->text(), c.message) << c.what;
            EXPECT_TRUE(Preview(dialog).isEmpty()) << c.what;
            EXPECT_FALSE(Find<QPushButton>(dialog, kButtonOk)->isEnabled()) << c.what;
        });
        frame->OnCommand(ID_FILE_IMPORT_FEED);
        Settle();
    }
    // Each case opens the dialog once, so three cases give three dialogs, and none of them changes
    // the project.
    EXPECT_EQ(dialogsSeen, 3);
    EXPECT_EQ(Texts(), before);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
} // namespace tickora
