// The page protocol with the real platform's message boxes, whose nested event loops let
// the rest of the designer run while they are up, as a user meets them.
#include "workspace/framefixture.h"
#include "workspace/messageboxwatcher.h"

#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "resources/ids/commandids.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/projectpageids.h"
#include "workspace/qtplatform.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace tickora {
namespace {

class RealMessageBoxes : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        real.SetWindow(frame.get());
        platform.showMessagesWith = &real;
    }
    QtPlatform real;
};

TEST_F(RealMessageBoxes, RefusedValueIsReportedOnceAndCommandsFollowTheKeptSelection)
{
    struct Case {
        const char *what;
        bool onProject; // the bad value is on a project page (else a headline's Font)
        int tab, control;
        const char *typed;
        const char *message;
    };
    const Case cases[] = {
        {"identifier", true, 0, kProjectIdentifier, "",
         "You must specifiy a valid Project Identifier for this project!"},
        {"width", true, 0, kProjectWidth, "1", "Please enter an integer between 2 and 1000."},
        {"font size", false, 2, kFontSize, "0", "Please enter an integer between 4 and 255."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TreeItem *from = c.onProject ? Root() : Headline(0);
        TreeItem *to = c.onProject ? Headline(0) : Root();
        Click(from);
        PropertyPage *page = OpenTab(c.tab);
        QWidget *control = page->Control(c.control);
        control->setFocus();
        Settle();
        QLineEdit *edit = qobject_cast<QLineEdit *>(control) ? qobject_cast<QLineEdit *>(control)
                                                             : control->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8(c.typed));

        MessageBoxWatcher watcher;
        bool deleteEnabled = false, moveDownEnabled = false, moveUpEnabled = false;
        TreeItem *selectedMeanwhile = nullptr;
        watcher.whileShown = [&](QMessageBox *) {
            frame->UpdateCommandUI(); // what the idle refresh does while the box is up
            deleteEnabled = frame->Action(ID_EDIT_DELETE)->isEnabled();
            moveDownEnabled = frame->Action(ID_EDIT_MOVE_DOWN)->isEnabled();
            moveUpEnabled = frame->Action(ID_EDIT_MOVE_UP)->isEnabled();
            selectedMeanwhile = doc.Tree().Selected();
        };
        Click(to);
        QTest::qWait(600);
        Settle();

        EXPECT_EQ(watcher.texts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(watcher.mostAtOnce, 1);
        EXPECT_EQ(doc.Tree().Selected(), from);
        EXPECT_EQ(selectedMeanwhile, from);
        EXPECT_EQ(app.currentNode, from->GetNode());
        // The project may not be deleted or moved; a lone headline may not be deleted.
        EXPECT_FALSE(deleteEnabled);
        EXPECT_FALSE(moveDownEnabled);
        EXPECT_FALSE(moveUpEnabled);
        frame->UpdateCommandUI();
        EXPECT_FALSE(frame->Action(ID_EDIT_DELETE)->isEnabled());
        // The focus waits on the value for the window's return from the box (the offscreen
        // platform gives no window the activation back).
        EXPECT_TRUE(frame->focusWidget() == edit || frame->focusWidget() == control);

        // Put right, the page lets go.
        edit->setText(QStringLiteral("24"));
        Click(to);
        EXPECT_EQ(doc.Tree().Selected(), to);
    }
}

} // namespace
} // namespace tickora
