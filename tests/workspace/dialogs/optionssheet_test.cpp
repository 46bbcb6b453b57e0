// The Options sheet: its tabs, what OK stores and Cancel does not, the stored names and
// message reaching the generated page, and the toolbars and their buttons surviving a restart.
#include "workspace/framefixture.h"

#include "resources/ids/browserpageids.h"
#include "resources/ids/commandids.h"
#include "resources/ids/configtextpageids.h"
#include "resources/ids/nonjavapageids.h"
#include "resources/ids/windowids.h"
#include "workspace/dialogs/options/optionssheet.h"
#include "workspace/dialogs/toolbardialog.h"
#include "workspace/frame/toolbarmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

namespace tickora {
namespace {

class Options : public FrameFixture
{
protected:
    // Looks a child up by object name. A missing child is recorded as a non-fatal failure that
    // names it, and null is returned, so later lines that dereference the result depend on the
    // widget being there.
    template<class W> static W *Find(QWidget *dialog, const char *name)
    {
        W *w = dialog->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Resource ids double as object names, so id 1001 is looked up under the name "1001".
    template<class W> static W *Find(QWidget *dialog, int id)
    {
        return Find<W>(dialog, QByteArray::number(id).constData());
    }

    // The buttons of a toolbar of the window, by command id.
    static std::vector<int> Ids(QToolBar *bar)
    {
        // Each action's data holds its command id; an action whose data is empty reads as 0
        // through toInt.
        std::vector<int> list;
        for (QAction *a : bar->actions())
            list.push_back(a->data().toInt());
        return list;
    }

    // A press on `from` in `list`, the pointer moved in steps to `to` (screen coordinates) with
    // the button held, and let go there: the events a user's drag sends to the list.
    static void Drag(QListWidget *list, const QPoint &from, const QPoint &to)
    {
        // Item views take mouse input on their viewport rather than on the list widget itself, so
        // every event is sent there.
        QWidget *viewport = list->viewport();
        const auto send = [viewport](QEvent::Type type, const QPoint &global,
                                     Qt::MouseButton button, Qt::MouseButtons held) {
            // The local position is worked out from the global one for each event, so every step
            // lands where the pointer is at that moment.
            QMouseEvent event(type, QPointF(viewport->mapFromGlobal(global)), QPointF(global),
                              button, held, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        // `from` is in viewport coordinates and is mapped once to the screen; `to` is already in
        // screen coordinates and is used as it is.
        const QPoint start = viewport->mapToGlobal(from);
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // Four moves at each quarter of the way: from (0,0) to (100,40) the pointer passes
        // (25,10), (50,20), (75,30) and (100,40). The moves change no button but keep the left one
        // held, so the view sees a drag rather than a click.
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, start + (to - start) * step / 4, Qt::NoButton, Qt::LeftButton);
        // The release reports the left button as the one let go, with no button still held.
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The edits a user makes on the three product tabs and the Toolbars tab.
    static void EditEverything(QDialog *sheet)
    {
        // In the default order, row 1 of the days is Monday and row 2 of the months is March.
        // OkStoresEveryTabAndCancelNothing compares each stored value against these edits and
        // those defaults.
        auto *days = Find<QTreeWidget>(sheet, kConfigTextDays);
        days->topLevelItem(1)->setText(0, QStringLiteral("Montag"));
        Find<QTreeWidget>(sheet, kConfigTextMonths)
            ->topLevelItem(2)
            ->setText(0, QStringLiteral("März"));
        Find<QLineEdit>(sheet, kConfigTextAm)->setText(QStringLiteral("vorm."));
        // An empty message and an unticked script player: StoredTextsReachTheGeneratedPage expects
        // the quote and the player's script to leave the page because of these two edits.
        Find<QPlainTextEdit>(sheet, kNonJavaMessage)->clear();
        Find<QCheckBox>(sheet, kNonJavaScriptPlayer)->setChecked(false);
        Find<QLineEdit>(sheet, kBrowserProgram)->setText(QStringLiteral("/usr/bin/firefox"));
        Find<QCheckBox>(sheet, kBrowserLocal)->setChecked(true);
        // Row 1 of the bars list is the Project toolbar; the test checks that an OK hides
        // ProjectBar.
        Find<QListWidget>(sheet, "bars")->item(1)->setCheckState(Qt::Unchecked);
        Find<QCheckBox>(sheet, "largebuttons")->setChecked(false);
    }
};

TEST_F(Options, SheetHasItsTabsInOrderAndNoApply)
{
    // Command states are refreshed first, so the enabled check reads the current state of the
    // Options action.
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->Action(ID_VIEW_OPTIONS)->isEnabled());
    // The handler is set before the command because the sheet is modal: OnCommand returns only
    // after the sheet has closed, and dialogsSeen then counts the dialogs that were handled.
    OnNextDialog([](QDialog *sheet) {
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Options"));
        auto *tabs = Find<QTabWidget>(sheet, "tabs");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        EXPECT_EQ(captions,
                  QStringList({"Toolbars", "Commands", "Configurable Text", "Non Java Browsers",
                               "External Browser"}));
        QStringList buttons;
        // Mnemonic '&' markers are stripped first, so "&Apply" would still be caught.
        for (QPushButton *b : sheet->findChildren<QPushButton *>())
            buttons << b->text().remove(QLatin1Char('&'));
        EXPECT_FALSE(buttons.contains(QStringLiteral("Apply")));
        EXPECT_FALSE(buttons.contains(QStringLiteral("Help")));

        auto *days = Find<QTreeWidget>(sheet, kConfigTextDays);
        // Asserted rather than expected, so that the row 6 and row 0 lookups below stay within
        // range.
        ASSERT_EQ(days->topLevelItemCount(), 7);
        EXPECT_EQ(days->headerItem()->text(0), QStringLiteral("Name"));
        EXPECT_EQ(days->headerItem()->text(1), QStringLiteral("Day"));
        EXPECT_EQ(days->topLevelItem(0)->text(0), QStringLiteral("Sunday"));
        // The second column holds the one-based day number, so Saturday in row 6 shows 7.
        EXPECT_EQ(days->topLevelItem(6)->text(1), QStringLiteral("7"));
        auto *months = Find<QTreeWidget>(sheet, kConfigTextMonths);
        ASSERT_EQ(months->topLevelItemCount(), 12);
        EXPECT_EQ(months->headerItem()->text(1), QStringLiteral("Month"));
        EXPECT_EQ(months->topLevelItem(11)->text(0), QStringLiteral("December"));
        EXPECT_EQ(Find<QLineEdit>(sheet, kConfigTextPm)->text(), QStringLiteral("PM"));
        EXPECT_EQ(Find<QPlainTextEdit>(sheet, kNonJavaMessage)->toPlainText(),
                  QStringLiteral("Your browser is not Java capable or Java has been disabled."));
        EXPECT_TRUE(Find<QCheckBox>(sheet, kNonJavaScriptPlayer)->isChecked());
        EXPECT_EQ(Find<QCheckBox>(sheet, kNonJavaScriptPlayer)->text(),
                  QStringLiteral("Add the script player for today's browsers"));
        // Beside the box, what unticking it costs.
        auto *note = Find<QLabel>(sheet, kNonJavaScriptPlayerNote);
        // Sharing a parent with the checkbox is what places the note beside it on the same tab.
        EXPECT_EQ(note->parentWidget(),
                  Find<QCheckBox>(sheet, kNonJavaScriptPlayer)->parentWidget());
        EXPECT_TRUE(note->text().contains(QStringLiteral("Tickora.class")));
        EXPECT_TRUE(note->text().contains(QStringLiteral("does not include")));
    });
    frame->OnCommand(ID_VIEW_OPTIONS);
    EXPECT_EQ(dialogsSeen, 1);
}

TEST_F(Options, OkStoresEveryTabAndCancelNothing)
{
    // Cancel runs first, so the defaults are still stored when it is checked; the OK pass then
    // replaces them.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        OnNextDialog([ok](QDialog *sheet) {
            EditEverything(sheet);
            Find<QPushButton>(sheet, ok ? kButtonOk : kButtonCancel)->click();
        });
        frame->OnCommand(ID_VIEW_OPTIONS);
        // Each value must equal the edit after OK and the default after Cancel. Entries that were
        // never edited, such as day 0 and "PM", must stay unchanged in both passes.
        EXPECT_EQ(app.dayNames[1], ok ? "Montag" : "Monday");
        EXPECT_EQ(app.dayNames[0], "Sunday");
        EXPECT_EQ(app.monthNames[2], ok ? "März" : "March");
        EXPECT_EQ(app.meridiemNames[0], ok ? "vorm." : "AM");
        EXPECT_EQ(app.meridiemNames[1], "PM");
        EXPECT_EQ(app.nonJavaMessage,
                  ok ? "" : "Your browser is not Java capable or Java has been disabled.");
        // The script player and local-browser flags are stored as the integers 0 and 1.
        EXPECT_EQ(app.scriptPlayer, ok ? 0 : 1);
        EXPECT_EQ(app.browserPath, ok ? "/usr/bin/firefox" : "");
        EXPECT_EQ(app.browserLocal, ok ? 1 : 0);
        // The sheet has no control for this value, so it stays 0 after either button.
        EXPECT_EQ(app.browserClassPath, 0);
        // The unticked row 1 hides the Project toolbar, and the cleared box turns large buttons
        // off, but only when OK is pressed.
        EXPECT_EQ(frame->ProjectBar()->isHidden(), ok);
        EXPECT_EQ(frame->LargeButtons(), !ok);
    }
    EXPECT_EQ(dialogsSeen, 2);
    // Stored at exit as the settings of the start-up table.
    app.WriteSettings();
    EXPECT_EQ(settings.values["Options"]["Day2"], "Montag");
    EXPECT_EQ(settings.values["Options"]["NonJavaMessage"], "");
    EXPECT_EQ(settings.values["Options"]["ScriptPlayer"], "0");
}

TEST_F(Options, StoredTextsReachTheGeneratedPage)
{
    // The default page has no German name, but it does quote the message in a BLOCKQUOTE and
    // include the script player.
    const std::string before = doc.WritePage(0);
    EXPECT_EQ(before.find("Montag"), std::string::npos);
    EXPECT_NE(before.find("<BLOCKQUOTE>"), std::string::npos);
    EXPECT_NE(before.find("Tickora.js"), std::string::npos);
    OnNextDialog([](QDialog *sheet) {
        EditEverything(sheet);
        // Calling accept() directly takes the same storing path that the OK button takes.
        sheet->accept();
    });
    frame->OnCommand(ID_VIEW_OPTIONS);
    const std::string after = doc.WritePage(0);
    EXPECT_NE(after.find("Montag"), std::string::npos) << "the day name's statement";
    EXPECT_NE(after.find("vorm."), std::string::npos) << "the meridiem's statement";
    // An empty message removes the whole quote rather than leaving an empty BLOCKQUOTE.
    EXPECT_EQ(after.find("BLOCKQUOTE"), std::string::npos) << "no message, no quote";
    EXPECT_EQ(after.find("Tickora.js"), std::string::npos) << "no script player";
}

TEST_F(Options, InPlaceRenamingKeepsNamesAndRefusesEmptyOnes)
{
    OnNextDialog([](QDialog *sheet) {
        auto *days = Find<QTreeWidget>(sheet, kConfigTextDays);
        // An empty name is refused and the previous name stays, as the next check shows. A name of
        // only blanks is refused the same way after the rename to Mittwoch.
        days->topLevelItem(3)->setText(0, QString());
        EXPECT_EQ(days->topLevelItem(3)->text(0), QStringLiteral("Wednesday"));
        days->topLevelItem(3)->setText(0, QStringLiteral("Mittwoch"));
        days->topLevelItem(3)->setText(0, QStringLiteral("  "));
        EXPECT_EQ(days->topLevelItem(3)->text(0), QStringLiteral("Mittwoch"));
        // The row must remain editable after a refused edit, so the user can try again.
        EXPECT_TRUE(days->topLevelItem(3)->flags() & Qt::ItemIsEditable);
        sheet->accept();
    });
    // A name stored by another system keeps its bytes when it is not edited.
    app.monthNames[4] = "M\xe4i";
    // The month name is set before the command, so the sheet loads it. Because it is never edited,
    // it must come back byte for byte.
    frame->OnCommand(ID_VIEW_OPTIONS);
    EXPECT_EQ(app.dayNames[3], "Mittwoch");
    EXPECT_EQ(app.monthNames[4], "M\xe4i");
}

TEST_F(Options, BrowserButtonPicksAProgramAndACancelledPickChangesNothing)
{
    // The answers are used in order: the first pick is cancelled and the second returns a program.
    platform.fileAnswers = {std::nullopt, std::string("/opt/browser/run")};
    app.browserPath = "/usr/bin/old";
    OnNextDialog([](QDialog *sheet) {
        auto *path = Find<QLineEdit>(sheet, kBrowserProgram);
        Find<QPushButton>(sheet, kBrowserSelect)->click();
        // The cancelled pick leaves the field holding the stored path.
        EXPECT_EQ(path->text(), QStringLiteral("/usr/bin/old"));
        Find<QPushButton>(sheet, kBrowserSelect)->click();
        EXPECT_EQ(path->text(), QStringLiteral("/opt/browser/run"));
        sheet->accept();
    });
    frame->OnCommand(ID_VIEW_OPTIONS);
    EXPECT_EQ(app.browserPath, "/opt/browser/run");
    // Both picks are recorded. The first starts from the path the field held at that moment.
    ASSERT_EQ(platform.fileInitialPaths.size(), 2u);
    EXPECT_EQ(platform.fileInitialPaths[0], "/usr/bin/old");
    // Programs have no extension here: none is added to the one picked.
    EXPECT_EQ(platform.fileRequests[0].defaultExtension, "");
}

TEST_F(Options, CommandsGoOnToolbarsAndSurviveARestart)
{
    // A new toolbar from the toolbar dialog ...
    OnNextDialog([this](QDialog *dialog) {
        // The inner handler is set before "newbar" is clicked, because that click blocks until the
        // name prompt closes. The nested handlers make three dialogs in all.
        OnNextDialog([](QDialog *ask) {
            auto *input = qobject_cast<QInputDialog *>(ask);
            ASSERT_NE(input, nullptr);
            input->setTextValue(QStringLiteral("Mine"));
            input->accept();
        });
        Find<QPushButton>(dialog, "newbar")->click();
        auto *bars = Find<QListWidget>(dialog, "bars");
        // The two default toolbars plus the new one.
        ASSERT_EQ(bars->count(), 3);
        EXPECT_EQ(bars->item(2)->text(), QStringLiteral("Mine"));
        // ... then Customize, which keeps it and opens the sheet.
        OnNextDialog([](QDialog *sheet) {
            auto *tabs = Find<QTabWidget>(sheet, "tabs");
            tabs->setCurrentIndex(1);
            auto *toolbar = Find<QComboBox>(sheet, "toolbar");
            // The Commands tab lists the same three toolbars; index 2 is the new one.
            ASSERT_EQ(toolbar->count(), 3);
            toolbar->setCurrentIndex(2);
            auto *categories = Find<QListWidget>(sheet, "categories");
            auto *buttons = Find<QListWidget>(sheet, "buttons");
            // Category 1 has Preview Internally in row 0, and category 0 has Delete in row 4. Both
            // hold 7 commands.
            categories->setCurrentRow(1);
            ASSERT_EQ(buttons->count(), 7);
            buttons->setCurrentRow(0); // Preview Internally
            EXPECT_EQ(Find<QLabel>(sheet, "description")->text(),
                      QStringLiteral("Preview the project inside the designer"));
            Find<QPushButton>(sheet, "add")->click();
            categories->setCurrentRow(0);
            ASSERT_EQ(buttons->count(), 7);
            buttons->setCurrentRow(4); // Delete
            Find<QPushButton>(sheet, "add")->click();
            Find<QPushButton>(sheet, "add")->click(); // once per toolbar
            auto *onBar = Find<QListWidget>(sheet, "toolbarbuttons");
            // The second Add of Delete put nothing more on the toolbar, so it holds Preview
            // Internally and Delete and no third button.
            EXPECT_EQ(onBar->count(), 2);
            // Off the Edit toolbar goes Duplicate.
            toolbar->setCurrentIndex(0);
            // Choosing the Edit toolbar reloads the list with its 7 buttons. Row 1 is taken off,
            // which leaves 6.
            onBar->setCurrentRow(1);
            Find<QPushButton>(sheet, "remove")->click();
            EXPECT_EQ(onBar->count(), 6);
            sheet->accept();
        });
        Find<QPushButton>(dialog, ToolbarDialog::Customize)->click();
    });
    frame->OnCommand(ID_VIEW_TOOLBARS);
    EXPECT_EQ(dialogsSeen, 3);

    // Does the same as the Ids helper.
    const auto ids = [](QToolBar *bar) {
        std::vector<int> list;
        for (QAction *a : bar->actions())
            list.push_back(a->data().toInt());
        return list;
    };
    // User toolbars are named by number, starting from kFirstUserToolBar.
    QToolBar *mine = frame->Toolbars().Bar(QString::number(kFirstUserToolBar));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->windowTitle(), QStringLiteral("Mine"));
    EXPECT_EQ(ids(mine), (std::vector<int>{ID_PREVIEW, ID_EDIT_DELETE}));
    // The Edit toolbar keeps its order, without the removed button.
    EXPECT_EQ(ids(frame->EditBar()),
              (std::vector<int>{ID_EDIT_NEW, ID_EDIT_MOVE_UP, ID_EDIT_MOVE_DOWN, ID_EDIT_DELETE,
                                ID_EDIT_UNDO, ID_EDIT_REDO}));
    // The buttons are the frame's, with their tooltips and help.
    EXPECT_NE(mine->findChild<QWidget *>(QStringLiteral("button15015")), nullptr);

    // The layout is written to settings before the frame is destroyed, and the new frame, made
    // without the browser, reads it back.
    frame->SavePlacementAndLayout();
    frame.reset();
    FrameOptions options;
    options.browser = false;
    frame = std::make_unique<MainWindow>(app, doc, platform, options);
    mine = frame->Toolbars().Bar(QString::number(kFirstUserToolBar));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->windowTitle(), QStringLiteral("Mine"));
    EXPECT_EQ(ids(mine), (std::vector<int>{ID_PREVIEW, ID_EDIT_DELETE}));
    EXPECT_EQ(ids(frame->EditBar()).size(), 6u);

    // Reset gives the default toolbars back their buttons; the user's toolbar stays.
    frame->ResetToolbars();
    // Reset brings the Edit toolbar back to its 7 default buttons but leaves the user's toolbar in
    // place.
    EXPECT_EQ(ids(frame->EditBar()).size(), 7u);
    EXPECT_NE(frame->Toolbars().Bar(QString::number(kFirstUserToolBar)), nullptr);
}

// The window's toolbars lie under the modal sheet; a command's button dragged onto one goes
// there, before the button it was let go on, and shows at once. OK keeps it, Cancel takes it off.
TEST_F(Options, DraggingACommandOntoAToolbarOfTheWindowPutsItThere)
{
    // Taken once before the loop. The Cancel pass runs first, so after it the toolbar must still
    // match this.
    const std::vector<int> before = Ids(frame->ProjectBar());
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        std::vector<int> whileOpen;
        // whileOpen is captured by reference, because it is filled inside the modal sheet and
        // checked after OnCommand returns.
        OnNextDialog([&, ok](QDialog *sheet) {
            // Moved aside, as a user does to see the toolbars.
            sheet->move(frame->frameGeometry().right() + 40, frame->frameGeometry().top());
            Find<QTabWidget>(sheet, "tabs")->setCurrentIndex(1);
            Find<QListWidget>(sheet, "categories")->setCurrentRow(0);
            auto *buttons = Find<QListWidget>(sheet, "buttons");
            // Checks that the item dragged from row 0 of category 0 is the New command.
            ASSERT_EQ(buttons->item(0)->data(Qt::UserRole).toInt(), ID_EDIT_NEW);
            const QPoint from = buttons->visualItemRect(buttons->item(0)).center();
            // The left half of Publish: in front of it.
            QWidget *publish = frame->ProjectBar()->widgetForAction(frame->Action(ID_PUBLISH));
            ASSERT_NE(publish, nullptr);
            // x = 3 is inside the left half of the Publish button, so New goes in front of Publish
            // rather than after it.
            Drag(buttons, from, publish->mapToGlobal(QPoint(3, publish->height() / 2)));
            whileOpen = Ids(frame->ProjectBar());
            EXPECT_EQ(Find<QComboBox>(sheet, "toolbar")->currentText(), QStringLiteral("Project"));
            // The sheet follows the drop: it selects the Project toolbar and the new button's row,
            // 2, after Preview and Stop.
            EXPECT_EQ(Find<QListWidget>(sheet, "toolbarbuttons")->currentRow(), 2);
            Find<QPushButton>(sheet, ok ? kButtonOk : kButtonCancel)->click();
        });
        frame->OnCommand(ID_VIEW_OPTIONS);
        EXPECT_EQ(whileOpen,
                  (std::vector<int>{ID_PREVIEW, ID_PREVIEW_STOP, ID_EDIT_NEW, ID_PUBLISH,
                                    ID_PREVIEW_EXTERNAL, ID_HELP_CONTENTS, ID_HELP_PREVIOUS,
                                    ID_HELP_LOCK}));
        // OK keeps the toolbar as it stood during the drag; Cancel restores the buttons it had
        // before.
        EXPECT_EQ(Ids(frame->ProjectBar()), ok ? whileOpen : before);
    }

    // Let go on the sheet's own list of the chosen toolbar's buttons: at the end of it.
    OnNextDialog([](QDialog *sheet) {
        Find<QTabWidget>(sheet, "tabs")->setCurrentIndex(1);
        Find<QComboBox>(sheet, "toolbar")->setCurrentIndex(0);
        Find<QListWidget>(sheet, "categories")->setCurrentRow(1);
        auto *buttons = Find<QListWidget>(sheet, "buttons");
        auto *onBar = Find<QListWidget>(sheet, "toolbarbuttons");
        // The point 10 px right of the viewport's bottom-left corner and 3 px above it lies below
        // the last item, so the button is appended.
        const QPoint end = onBar->viewport()->mapToGlobal(onBar->viewport()->rect().bottomLeft()
                                                          + QPoint(10, -3));
        Drag(buttons, buttons->visualItemRect(buttons->item(2)).center(), end);
        // The Edit toolbar's 7 buttons plus the dropped one. The appended command, item 2 of
        // category 1, is Publish.
        EXPECT_EQ(onBar->count(), 8);
        sheet->accept();
    });
    frame->OnCommand(ID_VIEW_OPTIONS);
    EXPECT_EQ(Ids(frame->EditBar()).back(), ID_PUBLISH);
}

// Reset gives the chosen default toolbar back its buttons and its place; the other toolbar, the
// panes and the options keep the user's changes. A toolbar of the user's own has no default.
TEST_F(Options, ResetPutsBackOnlyTheChosenToolbar)
{
    struct Case {
        int row;
        Qt::ToolBarArea movedTo;
    };
    // Row 0 is the Edit toolbar, moved to the left area; row 1 is the Project toolbar, moved to
    // the bottom.
    for (const Case c : {Case{0, Qt::LeftToolBarArea}, Case{1, Qt::BottomToolBarArea}}) {
        SCOPED_TRACE(c.row);
        // Each pass starts from the defaults, so the first case leaves nothing behind for the
        // second.
        frame->ResetToolbars();
        ToolbarLayout changed = frame->Toolbars().Layout();
        // Both default toolbars lose their last button, large buttons are turned off, and a user
        // toolbar is added under a free name, so that each kind of change can be checked as kept
        // or undone.
        changed.bars[0].buttons.pop_back();
        changed.bars[1].buttons.pop_back();
        changed.largeButtons = false;
        changed.bars.push_back(
            {ToolbarManager::FreeName(changed), "Mine", {ID_PREVIEW}, true, false});
        frame->ApplyToolbars(changed);
        QToolBar *chosen = c.row == 0 ? frame->EditBar() : frame->ProjectBar();
        QToolBar *other = c.row == 0 ? frame->ProjectBar() : frame->EditBar();
        // The chosen toolbar is moved to another area, and Settle lets the layout take effect
        // before positions are read.
        frame->addToolBar(c.movedTo, chosen);
        Settle();
        // The pane height is recorded to show that Reset leaves the panes as they were.
        const int pane = frame->Properties()->height();
        const std::vector<int> otherButtons = Ids(other);

        OnNextDialog([&c](QDialog *dialog) {
            auto *bars = Find<QListWidget>(dialog, "bars");
            auto *reset = Find<QPushButton>(dialog, "reset");
            // Row 2 is the user's own toolbar, which has no default, so Reset must be disabled
            // there.
            bars->setCurrentRow(2);
            EXPECT_FALSE(reset->isEnabled());
            bars->setCurrentRow(c.row);
            EXPECT_TRUE(reset->isEnabled());
            reset->click();
            dialog->accept();
        });
        frame->OnCommand(ID_VIEW_TOOLBARS);
        Settle();
        // Groups() holds the default buttons of each default toolbar, indexed by the same row.
        EXPECT_EQ(Ids(chosen), ToolbarManager::Groups()[static_cast<std::size_t>(c.row)].buttons);
        EXPECT_EQ(frame->toolBarArea(chosen), Qt::TopToolBarArea);
        // "Edit" first, "Project" right after it on the same line.
        EXPECT_EQ(frame->EditBar()->y(), frame->ProjectBar()->y());
        EXPECT_LT(frame->EditBar()->x(), frame->ProjectBar()->x());
        EXPECT_EQ(Ids(other), otherButtons);
        EXPECT_FALSE(frame->LargeButtons());
        EXPECT_EQ(frame->Properties()->height(), pane);
    }
}

TEST_F(Options, DamagedToolbarSettingsPutNothingStrangeOnAToolbar)
{
    // A huge count with only three entries stored: the rebuilt frame ends up with three toolbars,
    // the two defaults and the one named "59401".
    settings.SetInt("Toolbars", "Bars", 2000000000);
    settings.SetString("Toolbars", "Bar1", "59397");
    // Six entries, of which only the two expected ids reach the toolbar; the repeat, the unknown
    // id, the non-number and the negative entry must not appear.
    settings.SetString("Toolbars", "Bar1Buttons", "57632,57632,99999,abc,-1,15015");
    settings.SetString("Toolbars", "Bar2", "../../etc");
    settings.SetString("Toolbars", "Bar3", "59401");
    // A 500-character title is cut to 64 characters, and an empty button list still keeps the
    // toolbar.
    settings.SetString("Toolbars", "Bar3Title", std::string(500, 'x'));
    settings.SetString("Toolbars", "Bar3Buttons", "");
    // The frame is rebuilt so that it reads the damaged settings.
    frame.reset();
    FrameOptions options;
    options.browser = false;
    frame = std::make_unique<MainWindow>(app, doc, platform, options);
    std::vector<int> edit;
    for (QAction *a : frame->EditBar()->actions())
        edit.push_back(a->data().toInt());
    EXPECT_EQ(edit, (std::vector<int>{ID_EDIT_DELETE, ID_PREVIEW}));
    EXPECT_EQ(frame->Toolbars().Bars().size(), 3u);
    ASSERT_NE(frame->Toolbars().Bar(QStringLiteral("59401")), nullptr);
    EXPECT_EQ(frame->Toolbars().Bar(QStringLiteral("59401"))->windowTitle().size(), 64);
}

} // namespace
} // namespace tickora
