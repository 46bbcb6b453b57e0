// The Actions dialog (11400) through its real widgets: the registered kinds in order with their
// images, all in view, and what OK, Cancel and a double-click give back to New.
#include "content/application.h"
#include "core/settingsstore.h"
#include "resources/ids/actionsdialogids.h"
#include "support/fakeplatform.h"
#include "workspace/dialogs/actionsdialog.h"
#include "workspace/qtplatform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tickora {
namespace {

class ActionsDialogTest : public ::testing::Test
{
protected:
    ActionsDialogTest() { app.InitInstance(); }

    const std::vector<ActionKind> &Kinds() const { return app.ActionKinds(); }

    static void DoubleClickRow(QTreeWidget *list, int row)
    {
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        // The first click of a double-click selects, the second opens.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Runs the platform's Actions dialog, with `act` working the dialog once it is up.
    int Choose(const std::function<void(ActionsDialog *)> &act)
    {
        QtPlatform qt;
        QTimer::singleShot(0, [act] {
            auto *dialog = qobject_cast<ActionsDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            act(dialog);
            // Whatever the step did, the dialog must not stay up.
            if (dialog->isVisible())
                dialog->reject();
        });
        return qt.ChooseActionKind(Kinds());
    }

    static void Click(ActionsDialog *dialog, QDialogButtonBox::StandardButton which)
    {
        dialog->findChild<QDialogButtonBox *>()->button(which)->click();
    }

    FakePlatform platform;
    MemorySettingsStore settings;
    Application app{platform, settings};
};

TEST_F(ActionsDialogTest, ListsEveryKindInOrderWithItsImageAndAllInView)
{
    ActionsDialog dialog(Kinds());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.objectName(), QString::number(kActionsDialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Actions"));
    QTreeWidget *list = dialog.List();
    EXPECT_EQ(list->objectName(), QString::number(kActionsList));
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Actions"));
    EXPECT_EQ(list->columnWidth(0), 200);

    const char *names[] = {"Audio", "Cursor", "Output", "Internet", "Pause",
                           "Read",  "Timer",  "Script", "Assign"};
    const int codes[] = {2, 3, 4, 5, 6, 7, 9, 10, 11};
    ASSERT_EQ(list->topLevelItemCount(), 9);
    for (int row = 0; row < 9; ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        EXPECT_EQ(item->text(0), QString::fromLatin1(names[row]));
        EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), codes[row]);
        EXPECT_FALSE(item->icon(0).pixmap(16).isNull()) << names[row];
        // In view without scrolling.
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(item))) << names[row];
    }
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_EQ(dialog.SelectedKind(), 0);
}

TEST_F(ActionsDialogTest, OkDoubleClickAndCancelAnswerNew)
{
    // A double-click chooses its row at once.
    EXPECT_EQ(Choose([](ActionsDialog *d) { DoubleClickRow(d->List(), 6); }), 9);
    // A selected row and OK.
    EXPECT_EQ(Choose([](ActionsDialog *d) {
                  d->List()->setCurrentItem(d->List()->topLevelItem(8));
                  Click(d, QDialogButtonBox::Ok);
              }),
              11);
    // OK with nothing selected, and Cancel after a selection, choose nothing.
    EXPECT_EQ(Choose([](ActionsDialog *d) { Click(d, QDialogButtonBox::Ok); }), 0);
    EXPECT_EQ(Choose([](ActionsDialog *d) {
                  d->List()->setCurrentItem(d->List()->topLevelItem(0));
                  Click(d, QDialogButtonBox::Cancel);
              }),
              0);
}

} // namespace
} // namespace tickora
