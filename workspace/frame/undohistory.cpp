#include "workspace/frame/undohistory.h"

#include "content/application.h"
#include "content/document.h"
#include "qtplatform/textcodec.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace tickora {

namespace {

// A step the document has already taken when it is recorded: the stack's first redo, which
// comes with the push, has nothing to do.
class RecordedStep : public QUndoCommand
{
public:
    RecordedStep(Document &doc, std::unique_ptr<DocumentEdit> edit)
        : QUndoCommand(ToQString(edit->Text())), doc(doc), edit(std::move(edit))
    {
    }
    void undo() override { edit->Undo(doc); }
    void redo() override
    {
        if (taken) {
            taken = false;
            return;
        }
        edit->Redo(doc);
    }

private:
    Document &doc;
    std::unique_ptr<DocumentEdit> edit;
    bool taken = true;
};

// Enough for a long session; the oldest steps go first.
constexpr int kStepLimit = 1000;

} // namespace

UndoHistory::UndoHistory(Application &app, Document &doc, QObject *parent)
    : QObject(parent), app(app), doc(doc), stack(new QUndoStack(this))
{
    stack->setUndoLimit(kStepLimit);
    connect(stack, &QUndoStack::indexChanged, this, &UndoHistory::FollowCleanState);
    connect(stack, &QUndoStack::cleanChanged, this, &UndoHistory::FollowCleanState);
    doc.SetEditRecorder(this);
}

UndoHistory::~UndoHistory()
{
    doc.SetEditRecorder(nullptr);
}

bool UndoHistory::CanUndo() const
{
    return stack->canUndo() || (pendingChange && !pendingChange().isEmpty());
}

bool UndoHistory::CanRedo() const
{
    // A change waiting in a page would be written back first, and a new step ends the redo.
    return stack->canRedo() && !(pendingChange && !pendingChange().isEmpty());
}

QString UndoHistory::UndoText() const
{
    const QString pending = pendingChange ? pendingChange() : QString();
    const QString step = pending.isEmpty() ? stack->undoText() : pending;
    return step.isEmpty() ? QStringLiteral("Undo") : QStringLiteral("Undo %1").arg(step);
}

QString UndoHistory::RedoText() const
{
    const QString step = CanRedo() ? stack->redoText() : QString();
    return step.isEmpty() ? QStringLiteral("Redo") : QStringLiteral("Redo %1").arg(step);
}

void UndoHistory::Undo()
{
    // A value still in a control becomes a step of its own, and the last one.
    if (!app.CommitPages())
        return;
    stack->undo();
}

void UndoHistory::Redo()
{
    if (!app.CommitPages())
        return;
    stack->redo();
}

void UndoHistory::Record(std::unique_ptr<DocumentEdit> edit)
{
    stack->push(new RecordedStep(doc, std::move(edit)));
}

void UndoHistory::ContentsReplaced()
{
    stack->clear();
    FollowCleanState();
}

void UndoHistory::Saved()
{
    stack->setClean();
    FollowCleanState();
}

void UndoHistory::FollowCleanState()
{
    const bool modified = !stack->isClean();
    if (doc.IsModified() != modified)
        doc.SetModifiedFlag(modified);
    Q_EMIT Changed();
}

} // namespace tickora
