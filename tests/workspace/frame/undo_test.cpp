// Undo and redo of every project edit, driven through the window's commands: each tree command
// and each value a page writes back is one step; undoing it gives back the project's bytes
// exactly, with the selection; the modified state and the title follow the steps.
#include "workspace/framefixture.h"

#include "content/nodekinds.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "resources/ids/commandids.h"
#include "resources/ids/headlinepageids.h"
#include "resources/ids/projectpageids.h"
#include "support/sampleprojects.h"
#include "workspace/frame/undohistory.h"
#include "workspace/qtplatform.h"

#include <QAction>
#include <QCheckBox>

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QUndoStack>
#include <cstdio>

namespace tickora {
namespace {

class Undo : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        BuildSampleProject(doc);
        Select(Root());
        // The sample stands for an opened project: its project node named as its page names it.
        app.CommitPages();
        doc.SetModifiedFlag(false);
        frame->History().ContentsReplaced();
    }

    TreeItem *At(const ItemPath &path) { return ItemAt(doc.Tree(), path); }
    ItemPath Selected() { return PathOf(doc.Tree().Selected()); }
    QString UndoMenuText()
    {
        frame->UpdateCommandUI();
        return frame->Action(ID_EDIT_UNDO)->text().section(QLatin1Char('\t'), 0, 0);
    }
};

// The sample's places: the project, its three headlines (the text one holding an event with an
// output action), then the events list whose second event, OnStart, holds nine actions.
const ItemPath kProject{0};
const ItemPath kText{0, 0};
const ItemPath kImage{0, 1};
const ItemPath kLine{0, 2};
const ItemPath kSecondAction{0, 3, 1, 1};

TEST_F(Undo, EachTreeCommandIsOneStepThatGivesBackTheBytesAndTheSelection)
{
    struct Case {
        const char *name; // the step's name in the Edit menu
        ItemPath select;
        int command;
    };
    const Case cases[] = {
        {"&Undo New Headline", kProject, ID_EDIT_NEW},
        {"&Undo New Headline", kImage, ID_EDIT_NEW},
        {"&Undo Delete Headline", kImage, ID_EDIT_DELETE},
        {"&Undo Delete Headline", kText, ID_EDIT_DELETE},
        {"&Undo Delete Script Action", kSecondAction, ID_EDIT_DELETE},
        {"&Undo Duplicate Headline", kText, ID_EDIT_DUPLICATE},
        {"&Undo Duplicate Script Action", kSecondAction, ID_EDIT_DUPLICATE},
        {"&Undo Move Headline Up", kLine, ID_EDIT_MOVE_UP},
        {"&Undo Move Headline Down", kText, ID_EDIT_MOVE_DOWN},
        {"&Undo Move Script Action Up", kSecondAction, ID_EDIT_MOVE_UP},
        {"&Undo Cut Headline", kLine, ID_EDIT_CUT},
        {"&Undo Cut Script Action", kSecondAction, ID_EDIT_CUT},
    };
    for (const Case &c : cases) {
        Select(At(c.select));
        const std::vector<std::uint8_t> before = doc.SaveToBytes();
        frame->OnCommand(c.command);
        Settle();
        const std::vector<std::uint8_t> after = doc.SaveToBytes();
        const ItemPath selectedAfter = Selected();
        ASSERT_NE(after, before) << c.name;
        EXPECT_TRUE(doc.IsModified()) << c.name;
        EXPECT_EQ(UndoMenuText().toStdString(), c.name);

        frame->OnCommand(ID_EDIT_UNDO);
        Settle();
        EXPECT_EQ(doc.SaveToBytes(), before) << c.name;
        EXPECT_EQ(Selected(), c.select) << c.name;
        EXPECT_FALSE(doc.IsModified()) << c.name;

        frame->OnCommand(ID_EDIT_REDO);
        Settle();
        EXPECT_EQ(doc.SaveToBytes(), after) << c.name;
        EXPECT_EQ(Selected(), selectedAfter) << c.name;

        frame->OnCommand(ID_EDIT_UNDO);
        Settle();
        ASSERT_EQ(doc.SaveToBytes(), before) << c.name;
    }
}

TEST_F(Undo, PasteIsOneStepAndTheTargetGetsBackItsDataAndChildren)
{
    Select(At(kText));
    frame->OnCommand(ID_EDIT_COPY);
    Select(At(kLine));
    const std::vector<std::uint8_t> before = doc.SaveToBytes();
    frame->OnCommand(ID_EDIT_PASTE);
    Settle();
    const std::vector<std::uint8_t> after = doc.SaveToBytes();
    ASSERT_NE(after, before);
    EXPECT_EQ(At(kLine)->ChildCount(), 1); // the text headline's event came along
    EXPECT_EQ(UndoMenuText(), QStringLiteral("&Undo Paste Headline"));
    frame->OnCommand(ID_EDIT_UNDO);
    Settle();
    EXPECT_EQ(doc.SaveToBytes(), before);
    EXPECT_EQ(Selected(), kLine);
    frame->OnCommand(ID_EDIT_REDO);
    Settle();
    EXPECT_EQ(doc.SaveToBytes(), after);
}

TEST_F(Undo, EachValueAPageWritesBackIsOneStepAndTypingIsUndoneInTheBoxFirst)
{
    PropertyPage *page = OpenTab(0);
    const std::vector<std::uint8_t> before = doc.SaveToBytes();
    QLineEdit *width = EditOf(page, kProjectWidth);
    width->setFocus();
    Settle();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("321"));
    // The change still in the box is what Undo names, and the box's own undo comes first.
    EXPECT_EQ(UndoMenuText(), QStringLiteral("&Undo"));
    QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(width->text(), QStringLiteral("321"));
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("321"));
    ControlOf<QCheckBox>(page, kProjectHighlight)->setFocus();
    Settle();
    EXPECT_EQ(UndoMenuText(), QStringLiteral("&Undo Change Project Width"));
    app.CommitPages();
    EXPECT_EQ(static_cast<ObjectProject *>(Root()->GetNode())->width, 321);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(frame->isWindowModified());

    // With nothing left in the box, Ctrl+Z there goes on to the project's history.
    width->setFocus();
    Settle();
    QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(doc.SaveToBytes(), before);
    EXPECT_EQ(width->text(),
              QString::number(static_cast<ObjectProject *>(Root()->GetNode())->width));
    EXPECT_FALSE(doc.IsModified());
    frame->UpdateCommandUI();
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_TRUE(frame->windowTitle().contains(QLatin1String("[*]")));

    frame->OnCommand(ID_EDIT_REDO);
    Settle();
    EXPECT_EQ(static_cast<ObjectProject *>(Root()->GetNode())->width, 321);
}

TEST_F(Undo, ValuesWrittenTogetherAreOneStepEach)
{
    Select(At(kText));
    PropertyPage *page = OpenTab(0);
    const std::vector<std::uint8_t> before = doc.SaveToBytes();
    ControlOf<QCheckBox>(page, kHeadlineBlock)->click();
    Choose(page, kHeadlineType, 2);        // a line, whose justified alignment becomes centred
    EXPECT_EQ(At(kText)->Label(), "Line"); // the outline follows the choice at once
    app.CommitPages();
    const QUndoStack *stack = frame->History().Stack();
    ASSERT_EQ(stack->count(), 3);
    EXPECT_EQ(stack->text(0), QStringLiteral("Change Align Left"));
    EXPECT_EQ(stack->text(1), QStringLiteral("Change Block"));
    EXPECT_EQ(stack->text(2), QStringLiteral("Change Headline Type"));
    for (int i = 0; i < 3; ++i) {
        frame->OnCommand(ID_EDIT_UNDO);
        Settle();
        EXPECT_EQ(doc.SaveToBytes() == before, i == 2) << i;
    }
    EXPECT_NE(At(kText)->Label(), "Line");
}

TEST_F(Undo, NewAndOpenStartTheHistoryAgainAndSavingMakesItClean)
{
    Select(At(kImage));
    frame->OnCommand(ID_EDIT_DELETE);
    ASSERT_TRUE(frame->IsCommandEnabled(ID_EDIT_UNDO));
    const std::string path = testing::TempDir() + "tickora_undo_saved.tkr";
    platform.fileAnswers.push_back(path);
    frame->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_FALSE(doc.IsModified());
    frame->OnCommand(ID_EDIT_UNDO);
    Settle();
    EXPECT_TRUE(doc.IsModified()); // away from what the file holds
    frame->OnCommand(ID_EDIT_REDO);
    Settle();
    EXPECT_FALSE(doc.IsModified());

    frame->OnCommand(ID_EDIT_DELETE);
    platform.messageAnswers.push_back(MsgResult::No);
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_REDO));
    EXPECT_FALSE(doc.IsModified());
    std::remove(path.c_str());
}

// Drags between and onto items, as the outline's viewport receives them.
class OutlineDrops : public Undo
{
protected:
    // Sends a drag of `from` to the point of `to`'s row (`where`: above, on or below it) and
    // drops it there when the drag is accepted; says whether it was.
    bool DragTo(const ItemPath &from, const ItemPath &to, const char *where,
                Qt::KeyboardModifiers modifiers = {}, QMimeData *data = nullptr)
    {
        OutlineView *outline = frame->Outline();
        std::unique_ptr<QMimeData> owned(
            data ? data : outline->Model()->mimeData({outline->Model()->IndexOf(At(from))}));
        outline->scrollTo(outline->Model()->IndexOf(At(to)));
        const QRect rect = outline->visualRect(outline->Model()->IndexOf(At(to)));
        const QPoint point = std::string(where) == "above"
            ? QPoint(rect.center().x(), rect.top() + 1)
            : std::string(where) == "below" ? QPoint(rect.center().x(), rect.bottom())
                                            : rect.center();
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        // As a drag started by the outline proposes: a move, a copy with Ctrl held.
        const Qt::DropAction proposed = modifiers & Qt::ControlModifier ? Qt::CopyAction
                                                                        : Qt::MoveAction;
        QDragEnterEvent enter(point, actions, owned.get(), Qt::LeftButton, modifiers);
        enter.setDropAction(proposed);
        QApplication::sendEvent(outline->viewport(), &enter);
        QDragMoveEvent move(point, actions, owned.get(), Qt::LeftButton, modifiers);
        move.setDropAction(proposed);
        QApplication::sendEvent(outline->viewport(), &move);
        if (!move.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(outline->viewport(), &leave);
            return false;
        }
        QDropEvent drop(point, actions, owned.get(), Qt::LeftButton, modifiers);
        drop.setDropAction(proposed);
        QApplication::sendEvent(outline->viewport(), &drop);
        Settle();
        return drop.isAccepted();
    }
};

TEST_F(OutlineDrops, AreRefusedWhereMoveWouldBeAndMoveInOneStepWhereItWouldNot)
{
    struct Case {
        const char *what;
        ItemPath from, to;
        const char *where;
        bool taken;
        ItemPath lands; // where the dragged node is afterwards
    };
    const ItemPath events{0, 3};
    const ItemPath onStart{0, 3, 1};
    const Case cases[] = {
        {"headline below the last headline", kText, kLine, "below", true, kLine},
        {"headline above the first", kLine, kText, "above", true, kText},
        {"headline past the events list", kText, events, "below", false, {}},
        {"headline into another headline's children", kImage, {0, 0, 0}, "above", false, {}},
        {"headline into the events list", kText, onStart, "above", false, {}},
        {"the project anywhere", kProject, kLine, "below", false, {}},
        {"an event (events do not move)", onStart, {0, 3, 3}, "below", false, {}},
        {"action to the end of its event", {0, 3, 1, 0}, {0, 3, 1, 8}, "below", true, {0, 3, 1, 8}},
        {"action into another event", {0, 3, 1, 0}, {0, 3, 11, 0}, "above", false, {}},
        {"headline onto a headline, moved", kText, kLine, "on", false, {}},
        {"headline onto itself", kText, kText, "on", false, {}},
    };
    for (const Case &c : cases) {
        const std::vector<std::uint8_t> before = doc.SaveToBytes();
        Node *dragged = At(c.from)->GetNode();
        const bool taken = DragTo(c.from, c.to, c.where);
        EXPECT_EQ(taken, c.taken) << c.what;
        if (!c.taken) {
            EXPECT_EQ(doc.SaveToBytes(), before) << c.what;
            continue;
        }
        EXPECT_EQ(At(c.lands)->GetNode(), dragged) << c.what;
        EXPECT_TRUE(UndoMenuText().startsWith(QLatin1String("&Undo Move "))) << c.what;
        frame->OnCommand(ID_EDIT_UNDO);
        Settle();
        EXPECT_EQ(doc.SaveToBytes(), before) << c.what;
    }
}

TEST_F(OutlineDrops, OntoANodeOfItsKindPastesAsPasteDoesAlsoFromAnotherDesigner)
{
    // Ctrl held: this window's headline gives its data to another headline.
    const std::vector<std::uint8_t> before = doc.SaveToBytes();
    EXPECT_TRUE(DragTo(kText, kLine, "on", Qt::ControlModifier));
    EXPECT_EQ(At(kLine)->ChildCount(), 1);
    EXPECT_EQ(UndoMenuText(), QStringLiteral("&Undo Paste Headline"));
    frame->OnCommand(ID_EDIT_UNDO);
    Settle();
    EXPECT_EQ(doc.SaveToBytes(), before);

    // Another designer's drag carries the node and its kind only.
    auto *foreign = new QMimeData;
    QtPlatform::PutNode(*foreign, doc.NodeBytes(At(kImage), true), KindHeadline);
    EXPECT_FALSE(DragTo(kImage, {0, 3, 1}, "on", {}, foreign)) << "an event is no headline";
    foreign = new QMimeData;
    QtPlatform::PutNode(*foreign, doc.NodeBytes(At(kImage), true), KindHeadline);
    EXPECT_TRUE(DragTo(kImage, kText, "on", {}, foreign));
    EXPECT_EQ(At(kText)->ChildCount(), 0);
    EXPECT_EQ(static_cast<ObjectHeadline *>(At(kText)->GetNode())->type,
              static_cast<ObjectHeadline *>(At(kImage)->GetNode())->type);
}

TEST_F(Undo, TheDeleteKeyDeletesTheSelectedNodeUndoably)
{
    Select(At(kImage));
    const std::vector<std::uint8_t> before = doc.SaveToBytes();
    frame->Outline()->setFocus();
    QTest::keyClick(frame->Outline(), Qt::Key_Delete);
    Settle();
    EXPECT_EQ(Root()->ChildCount(), 3); // two headlines and the events list
    frame->OnCommand(ID_EDIT_UNDO);
    Settle();
    EXPECT_EQ(doc.SaveToBytes(), before);
    // The last headline stays, as the Delete command keeps it.
    Select(At(kProject));
    QTest::keyClick(frame->Outline(), Qt::Key_Delete);
    EXPECT_EQ(doc.SaveToBytes(), before);
}

TEST_F(Undo, PasteWorksWithDataAnotherDesignerCopiedAndWithDataWithoutItsKind)
{
    Select(At(kText));
    frame->OnCommand(ID_EDIT_COPY);
    ASSERT_EQ(platform.clipboardNodeKind, KindHeadline);
    const std::vector<std::uint8_t> copied = *platform.clipboardNodeBytes;
    app.lastCopiedKind = 0; // the copy was made by another designer
    Select(At(kLine));
    EXPECT_TRUE(frame->IsCommandEnabled(ID_EDIT_PASTE));
    frame->OnCommand(ID_EDIT_PASTE);
    EXPECT_EQ(At(kLine)->ChildCount(), 1);

    // Data of the earlier form, without its kind: pasted when this designer copied that kind.
    platform.clipboardNodeKind.reset();
    EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_PASTE));
    app.lastCopiedKind = KindHeadline;
    Select(At(kImage));
    EXPECT_TRUE(frame->IsCommandEnabled(ID_EDIT_PASTE));
    frame->OnCommand(ID_EDIT_PASTE);
    EXPECT_EQ(At(kImage)->ChildCount(), 1);
}

} // namespace
} // namespace tickora
