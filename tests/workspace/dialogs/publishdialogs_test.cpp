// The Publish, Resources and Copy dialogs driven as a user would: the segment and page buttons,
// the resource list, Select All, and Copy Locally with the Copy dialog's progress and Cancel.
#include "content/objectproject.h"
#include "core/pathutils.h"
#include "publish/filecopy.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/commandids.h"
#include "resources/ids/copydialogids.h"
#include "resources/ids/messageids.h"
#include "resources/ids/publishdialogids.h"
#include "resources/ids/resourcesdialogids.h"
#include "resources/ids/windowids.h"
#include "resources/stringtable.h"
#include "support/tempfolder.h"
#include "workspace/dialogs/copydialog.h"
#include "workspace/dialogs/folderdialog.h"
#include "workspace/dialogs/publishdialog.h"
#include "workspace/dialogs/resourcesdialog.h"
#include "workspace/framefixture.h"
#include "workspace/messageboxwatcher.h"
#include "workspace/qtplatform.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace tickora {
namespace {

class PublishDialogs : public FrameFixture
{
protected:
    // Writes Tickora.js and Tickora.class into a program folder, each holding its own name as
    // contents. Both the process-wide program folder and the fake platform's folder point at it,
    // so the player files can be found and copied.
    PublishDialogs()
    {
        for (const char *name : {"Tickora.js", "Tickora.class"})
            temp.Write(std::string("program/") + name, name);
        SetProgramFolder(temp.Folder("program"));
        platform.programFolder = temp.Folder("program");
    }
    // Clears the program folder set in the constructor, since the temporary folder goes away with
    // the fixture.
    ~PublishDialogs() override { SetProgramFolder({}); }

    // Assumes the document's root node is an ObjectProject.
    ObjectProject &Project() { return static_cast<ObjectProject &>(*doc.RootNode()); }

    TempFolder temp;
};

TEST_F(PublishDialogs, SegmentGoesToTheClipboardAndPageToTheChosenFile)
{
    PublishDialog dialog(app, doc, frame->Help(), frame.get());
    EXPECT_EQ(dialog.windowTitle(), "Publish");
    auto *segment = dialog.findChild<QToolButton *>(QString::number(kPublishSegment));
    auto *page = dialog.findChild<QToolButton *>(QString::number(kPublishDocument));
    ASSERT_TRUE(segment && page);
    EXPECT_FALSE(segment->icon().isNull());
    EXPECT_FALSE(page->icon().isNull());

    // The segment button puts the text of WritePage(2) on the clipboard.
    segment->click();
    ASSERT_TRUE(platform.clipboardText.has_value());
    EXPECT_EQ(*platform.clipboardText, doc.WritePage(2));

    // With the clipboard failing, the click shows a prompt instead of copying.
    platform.clipboardFails = true;
    segment->click();
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].text, "Failed to open Clipboard!");

    // The save dialog starts at the page written last; the chosen name is remembered.
    doc.htmlPath = temp.Path("old.html");
    platform.fileAnswers = {temp.Path("news.html")};
    page->click();
    EXPECT_EQ(platform.fileInitialPaths.back(), temp.Path("old.html"));
    EXPECT_EQ(doc.htmlPath, temp.Path("news.html"));
    EXPECT_EQ(TempFolder::Read(temp.Path("news.html")), doc.WritePage(0));

    // Cancelling the save dialog writes nothing and keeps the name.
    page->click();
    EXPECT_EQ(doc.htmlPath, temp.Path("news.html"));
}

TEST_F(PublishDialogs, ResourcesListsEveryFileAllSelected)
{
    // The background image adds a file to the resource list.
    Project().bgImage = temp.Write("site/back.gif", "GIF");
    const std::string html = doc.WritePage(2);
    ResourcesDialog dialog(doc, platform, &frame->Help(), html, frame.get());
    EXPECT_EQ(dialog.windowTitle(), "Resources");
    auto *text = dialog.findChild<QPlainTextEdit *>(QString::number(kResourcesHtml));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().contains("<APPLET"));
    QListWidget *list = dialog.List();
    std::vector<std::string> expected;
    doc.GetResourceList(expected);
    // The dialog shows the same entries as GetResourceList, in the same order.
    ASSERT_EQ(list->count(), static_cast<int>(expected.size()));
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(FromQString(list->item(i)->text()), expected[static_cast<std::size_t>(i)]);
    // Every entry starts selected, and Select All restores that after a cleared selection.
    EXPECT_EQ(list->selectedItems().size(), list->count());
    list->clearSelection();
    dialog.findChild<QPushButton *>(QString::number(kResourcesSelectAll))->click();
    EXPECT_EQ(list->selectedItems().size(), list->count());
}

TEST_F(PublishDialogs, CopyLocallyCopiesTheSelectedFilesWithTheCopyDialogShowing)
{
    Project().bgImage = temp.Write("site/back.gif", "GIF89a");
    ResourcesDialog dialog(doc, platform, nullptr, doc.WritePage(2), frame.get());
    dialog.show();
    QListWidget *list = dialog.List();
    // Only the image and the player: the selection, not the whole list, is copied.
    list->clearSelection();
    list->item(list->count() - 1)->setSelected(true);
    list->item(0)->setSelected(true);
    const std::string out = temp.Path("upload");
    platform.folderAnswers = {out};
    // The project was never saved, so its image is from outside its folder: the user is shown
    // it first, then asked about the new folder.
    platform.messageAnswers = {MsgResult::Yes, MsgResult::Yes, MsgResult::Ok};
    bool disabledWhileCopying = true;
    bool copyWindowActive = true;
    QStringList statuses;
    // Runs on each pump of the copy loop. Each flag is combined with &&, so a single false check
    // stays false to the end.
    platform.onPump = [&] {
        auto *copy = dialog.findChild<CopyDialog *>(QString::number(kCopyDialog));
        if (!copy)
            return;
        disabledWhileCopying = disabledWhileCopying && !dialog.isEnabled() && copy->isEnabled();
        // Raised and given the focus, so it is not left behind the dialog that started it.
        QApplication::processEvents(); // what the designer's own pump does
        copyWindowActive = copyWindowActive && QApplication::activeWindow() == copy;
        statuses << copy->Status();
    };
    // A different starting value, so the check below shows it has been replaced by the chosen
    // folder.
    doc.copyFolder = "/start";
    dialog.findChild<QPushButton *>(QString::number(kResourcesCopyLocally))->click();

    EXPECT_EQ(platform.prompts.front().text,
              FormatString(kMsgAskCopyOutside, "\n" + temp.Path("site/back.gif")));
    EXPECT_EQ(TempFolder::Read(out + "/back.gif"), "GIF89a");
    EXPECT_EQ(TempFolder::Read(out + "/Tickora.js"), "Tickora.js");
    // Tickora.class was not selected and is not copied.
    EXPECT_FALSE(PathExists(out + "/Tickora.class"));
    EXPECT_TRUE(disabledWhileCopying);
    EXPECT_TRUE(copyWindowActive);
    // The status text is compared exactly, including its trailing space.
    EXPECT_TRUE(statuses.contains("Copying file 'back.gif' "));
    EXPECT_EQ(platform.prompts.back().text, LoadString(kMsgAllCopied));
    EXPECT_EQ(doc.copyFolder, out);
    EXPECT_TRUE(dialog.isEnabled());
    // After copying, the copy dialog is gone and the resources dialog is enabled again.
    EXPECT_EQ(dialog.findChild<CopyDialog *>(QString::number(kCopyDialog)), nullptr);
}

TEST_F(PublishDialogs, CancelInTheCopyDialogStopsBeforeTheNextFile)
{
    ResourcesDialog dialog(doc, platform, nullptr, doc.WritePage(2), frame.get());
    dialog.show();
    const std::string out = temp.Path("upload");
    // The folder already exists, so no question about creating it comes up and no answer needs to
    // be queued.
    std::filesystem::create_directories(out);
    platform.folderAnswers = {out};
    platform.onPump = [&] {
        auto *copy = dialog.findChild<CopyDialog *>(QString::number(kCopyDialog));
        // Cancel is pressed only once the copy dialog is showing a status and Tickora.js has been
        // written, so the stop falls before the next file.
        if (copy && copy->isVisible() && copy->Position() == 0 && copy->Status().isEmpty() == false
            && PathExists(out + "/Tickora.js")) {
            auto *cancel = copy->findChild<QPushButton *>(QString::number(kButtonCancel));
            ASSERT_TRUE(cancel);
            ASSERT_TRUE(cancel->isEnabled());
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    };
    dialog.findChild<QPushButton *>(QString::number(kResourcesCopyLocally))->click();
    EXPECT_TRUE(PathExists(out + "/Tickora.js"));
    EXPECT_FALSE(PathExists(out + "/Tickora.class"));
    EXPECT_EQ(platform.prompts.back().text, LoadString(kMsgNotAllCopied));
}

// With the real folder chooser and message boxes: a folder that does not exist yet can be named,
// and the user is asked whether to create it.
TEST_F(PublishDialogs, CopyLocallyIntoAFolderThatIsNamedNew)
{
    // The real platform shows the real folder chooser and message boxes, parented to the frame.
    QtPlatform real;
    real.SetWindow(frame.get());
    ResourcesDialog dialog(doc, real, nullptr, doc.WritePage(2), frame.get());
    dialog.show();
    const std::string upload = temp.Path("upload");
    std::filesystem::create_directories(upload);
    doc.copyFolder = upload;

    bool chooseEnabled = false;
    QTimer chooser;
    // Polls every 20 ms, because the folder chooser is modal and the test is blocked inside the
    // click that opens it.
    chooser.setInterval(20);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto *folders = qobject_cast<FolderDialog *>(QApplication::activeModalWidget());
        if (!folders || !folders->isVisible())
            return;
        chooser.stop();
        auto *name = folders->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("fresh"));
        QTest::qWait(50);
        auto *box = folders->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *choose = box ? box->button(QDialogButtonBox::Open) : nullptr;
        ASSERT_NE(choose, nullptr);
        chooseEnabled = choose->isEnabled();
        // The typed name "fresh" does not exist yet inside upload, so choosing it leads to the
        // question about creating the folder.
        QTest::mouseClick(choose, Qt::LeftButton);
        if (folders->isVisible())
            folders->reject(); // the name was refused: end the test's wait
    });
    chooser.start();
    // Clicks Yes on each message box that has one and records the text of every box; two are
    // expected, the create question and the closing message.
    MessageBoxWatcher boxes(50);
    boxes.whileShown = [](QMessageBox *box) {
        if (QAbstractButton *yes = box->button(QMessageBox::Yes))
            QTest::mouseClick(yes, Qt::LeftButton);
    };
    dialog.findChild<QPushButton *>(QString::number(kResourcesCopyLocally))->click();

    EXPECT_TRUE(chooseEnabled);
    const std::string fresh = upload + "/fresh";
    ASSERT_EQ(boxes.texts.size(), 2) << boxes.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes.texts[0], ToQString(FormatString(kMsgAskCreateFolder, fresh)));
    EXPECT_EQ(boxes.texts[1], ToQString(LoadString(kMsgAllCopied)));
    EXPECT_EQ(TempFolder::Read(fresh + "/Tickora.js"), "Tickora.js");
    EXPECT_EQ(doc.copyFolder, fresh);
}

// Without the script player the page needs the Java applet's files, which are not installed
// here: one message names them and the setting, and what there is gets copied.
TEST_F(PublishDialogs, CopyLocallyNamesMissingAppletFilesOnce)
{
    // Without the script player the page uses the applet, which adds its files to the list, making
    // 4 entries.
    app.scriptPlayer = 0;
    ResourcesDialog dialog(doc, platform, nullptr, doc.WritePage(2), frame.get());
    dialog.show();
    ASSERT_EQ(dialog.List()->count(), 4);
    const std::string out = temp.Path("upload");
    std::filesystem::create_directories(out);
    platform.folderAnswers = {out};
    dialog.findChild<QPushButton *>(QString::number(kResourcesCopyLocally))->click();

    ASSERT_EQ(platform.prompts.size(), 2u);
    // The folder path ends in a separator, since the file names below are appended to it directly.
    const std::string program = temp.Folder("program");
    EXPECT_EQ(platform.prompts[0].text,
              FormatString(kMsgAppletFilesMissing,
                           "\n" + program + "Tickora.jar\n" + program + "Tickora.cab\n" + program
                               + "ZeltaJfc3.class"));
    EXPECT_EQ(platform.prompts[1].text, LoadString(kMsgNotAllCopied));
    // What exists is still copied even though files are missing.
    EXPECT_EQ(TempFolder::Read(out + "/Tickora.class"), "Tickora.class");
}

TEST_F(PublishDialogs, PreviewsWithoutTheBrowserOpenTheExternalBrowser)
{
    // The fixture's frame has no browser, so the preview page is written into program/Preview
    // along with Tickora.js and opened by URL.
    frame->OnCommand(ID_PREVIEW);
    const std::string page = temp.Folder("program") + "Preview/~Tickora.html";
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>{page});
    EXPECT_FALSE(app.helpLocked);
    EXPECT_TRUE(IsRegularFile(page));
    EXPECT_TRUE(IsRegularFile(temp.Folder("program") + "Preview/Tickora.js"));

    app.browserPath = "/usr/bin/firefox";
    // With a browser program set, the external preview starts it with the page as a file: URL.
    frame->OnCommand(ID_PREVIEW_EXTERNAL);
    ASSERT_EQ(platform.startedProcesses.size(), 1u);
    EXPECT_EQ(platform.startedProcesses[0].args, std::vector<std::string>{"file:" + page});
}

} // namespace
} // namespace tickora
