// The New/Open Project dialog of a start without a file, the About box, and the Help menu's
// web commands.
#include "workspace/framefixture.h"

#include "resources/ids/aboutdialogids.h"
#include "resources/ids/commandids.h"
#include "resources/ids/startupdialogids.h"
#include "resources/ids/windowids.h"
#include "workspace/dialogs/aboutdialog.h"
#include "workspace/dialogs/startupdialog.h"
#include "workspace/frame/documentflows.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace tickora {
namespace {

// Fixture for the start-up dialog, About box and Help menu tests. Dialog controls are found by
// their numeric ids, used as object names, and the two project paths are built by joining the
// TICKORA_TEST_DATA prefix with a file name.
class StartupAndAbout : public FrameFixture
{
protected:
    static QString Text(QDialog *dialog, int id)
    {
        auto *label = dialog->findChild<QLabel *>(QString::number(id));
        return label ? label->text() : QStringLiteral("<none>");
    }

    const std::string sample = TICKORA_TEST_DATA "/project/sample.tkr";
    const std::string build45 = TICKORA_TEST_DATA "/project/build45.tkr";
};

TEST_F(StartupAndAbout, StartupDialogChoices)
{
    // The list is expected to show the most recently added file first: row 1 is sample and row 2
    // is build45, as the cases below rely on.
    frame->Flows().AddRecentFile(build45);
    frame->Flows().AddRecentFile(sample);
    enum class How { Ok, Cancel, DoubleClick };
    struct Case {
        const char *what;
        bool open; // "&Open an Existing Project" checked
        int row;   // 0 "More Files...", 1.. the recent files
        How how;
        std::string opened; // the project open afterwards ("" the blank one)
        // How many File Open requests the platform should have received for this case.
        int fileDialogs;
    };
    const Case cases[] = {
        {"blank and OK keeps the blank project", false, 1, How::Ok, "", 0},
        {"cancel keeps the blank project", true, 1, How::Cancel, "", 0},
        {"a recent project opens", true, 2, How::Ok, build45, 0},
        {"More Files... asks for a file", true, 0, How::Ok, sample, 1},
        {"a double-clicked row opens, whatever the radio buttons", false, 1, How::DoubleClick,
         sample, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a blank project with an empty request log, and a File Open answer
        // of sample ready in case "More Files..." asks. dialogsSeen is reset so the check below
        // proves this case's dialog appeared.
        doc.OnNewDocument();
        platform.fileRequests.clear();
        platform.fileAnswers = {sample};
        dialogsSeen = 0;
        // The callback handles the modal dialog that OfferStartupProjects shows. c is captured by
        // reference, which holds because the dialog has been seen by the time that call returns.
        OnNextDialog([&c](QDialog *dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New/Open Project"));
            auto *list = dialog->findChild<QListWidget *>(QString::number(kStartupList));
            ASSERT_EQ(list->count(), 3);
            EXPECT_EQ(list->item(0)->text(), QStringLiteral("More Files..."));
            EXPECT_EQ(list->currentRow(), 0);
            EXPECT_FALSE(list->isEnabled()) << "the list waits for the open choice";
            if (c.open) {
                dialog->findChild<QRadioButton *>(QString::number(kStartupOpen))->click();
                EXPECT_TRUE(list->isEnabled());
            }
            // The row is set even when the list is disabled, so the "blank and OK" case shows that
            // the selected row is ignored while the open choice is not checked.
            list->setCurrentRow(c.row);
            switch (c.how) {
            case How::Ok:
                dialog->findChild<QPushButton *>(QString::number(kButtonOk))->click();
                break;
            case How::Cancel:
                dialog->findChild<QPushButton *>(QString::number(kButtonCancel))->click();
                break;
            case How::DoubleClick:
                // The signal is emitted directly rather than through a mouse click, so it fires
                // even while the list is disabled; this is what the "whatever the radio buttons"
                // case depends on.
                emit list->itemDoubleClicked(list->item(c.row));
                break;
            }
        });
        frame->OfferStartupProjects();
        EXPECT_GT(dialogsSeen, 0);
        EXPECT_EQ(doc.PathName(), c.opened);
        EXPECT_EQ(static_cast<int>(platform.fileRequests.size()), c.fileDialogs);
    }
}

TEST_F(StartupAndAbout, WithoutRecentFilesOnlyMoreFilesIsOffered)
{
    // A nullopt answer makes the File Open dialog come back cancelled.
    platform.fileAnswers = {std::nullopt};
    OnNextDialog([](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QString::number(kStartupList));
        ASSERT_EQ(list->count(), 1);
        dialog->findChild<QRadioButton *>(QString::number(kStartupOpen))->click();
        // With only "More Files..." in the list, row 0 is already current, so accepting is enough
        // to ask for a file.
        dialog->accept();
    });
    frame->OfferStartupProjects();
    EXPECT_GT(dialogsSeen, 0);
    ASSERT_EQ(platform.fileRequests.size(), 1u) << "the File Open dialog was shown";
    EXPECT_EQ(platform.fileRequests[0].defaultExtension, "tkr");
    // Cancelling the file request keeps the blank project and raises no message.
    EXPECT_EQ(doc.PathName(), "");
    EXPECT_TRUE(platform.prompts.empty());
}

TEST_F(StartupAndAbout, AboutShowsTheProductsTexts)
{
    // Action states are refreshed only by UpdateCommandUI, so it runs before isEnabled is checked.
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->Action(ID_APP_ABOUT)->isEnabled());
    OnNextDialog([this](QDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("About Tickora"));
        EXPECT_EQ(Text(dialog, kAboutProduct), QStringLiteral("Tickora"));
        EXPECT_EQ(Text(dialog, kAboutVersion), QStringLiteral("1.10"));
        EXPECT_EQ(Text(dialog, kAboutBuild), QStringLiteral("68"));
        EXPECT_EQ(Text(dialog, kAboutDescription), QString::fromStdString(app.productDescription));
        EXPECT_EQ(Text(dialog, kAboutNotice1),
                  QStringLiteral("Copyright (C) Zelta. All rights reserved."));
        EXPECT_EQ(Text(dialog, kAboutNotice2), QString::fromStdString(app.noticeLine2));
        // The two fields are also checked for being non-empty, so the equality checks above cannot
        // pass on two empty strings.
        EXPECT_FALSE(Text(dialog, kAboutDescription).isEmpty());
        EXPECT_FALSE(Text(dialog, kAboutNotice2).isEmpty());
        // The "Version:" and "Build:" captions have no id of their own, so every label's text is
        // collected and searched.
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        QStringList captions;
        for (QLabel *l : labels)
            captions << l->text();
        EXPECT_TRUE(captions.contains(QStringLiteral("Version:")));
        EXPECT_TRUE(captions.contains(QStringLiteral("Build:")));
        dialog->findChild<QPushButton *>(QString::number(kButtonOk))->click();
    });
    frame->OnCommand(ID_APP_ABOUT);
    EXPECT_GT(dialogsSeen, 0);
}

TEST_F(StartupAndAbout, WebCommandsOpenTheMakersPagesWithoutAShell)
{
    // With no browser configured, the address goes to the platform's URL opener.
    frame->OnCommand(ID_HELP_WEB);
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>{"https://www.zelta.example/"});

    // A configured browser is started with the address as its one argument, as they stand.
    app.browserPath = "/opt/my browser/run;touch x";
    app.webAddress = "https://home.example/a b;c";
    frame->OnCommand(ID_HELP_WEB);
    ASSERT_EQ(platform.startedProcesses.size(), 1u);
    EXPECT_EQ(platform.startedProcesses[0].program, "/opt/my browser/run;touch x");
    // The program and the address arrive exactly as stored, with no splitting at spaces or
    // semicolons.
    EXPECT_EQ(platform.startedProcesses[0].args,
              std::vector<std::string>{"https://home.example/a b;c"});
    EXPECT_TRUE(platform.prompts.empty());

    // The fake platform now fails to start the process, which should raise exactly one prompt.
    platform.processStarts = false;
    frame->OnCommand(ID_HELP_WEB);
    ASSERT_EQ(platform.prompts.size(), 1u);
    // rfind with a start position of 0 matches only at the very start, so this checks that the
    // prompt's text begins with the message.
    EXPECT_EQ(platform.prompts[0].text.rfind("There was a problem starting the browser!", 0), 0u);
}

TEST_F(StartupAndAbout, FaqShowsTheAppletsPageAndLocksTheTopic)
{
    platform.openedUrls.clear();
    // Each pass opens one page and sets helpLocked whatever its earlier value. That is why the log
    // holds two URLs at the end.
    for (bool lockedBefore : {false, true}) {
        SCOPED_TRACE(lockedBefore);
        app.helpLocked = lockedBefore;
        frame->OnCommand(ID_HELP_FAQ);
        // Without the embedded browser the page goes to the external one.
        ASSERT_FALSE(platform.openedUrls.empty());
        EXPECT_EQ(platform.openedUrls.back(), "https://www.zelta.example/Tickora/faq.html");
        EXPECT_TRUE(app.helpLocked);
    }
    EXPECT_EQ(platform.openedUrls.size(), 2u);
}

} // namespace
} // namespace tickora
