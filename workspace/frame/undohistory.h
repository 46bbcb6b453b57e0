#pragma once
// UndoHistory: the project's edit history on a QUndoStack. The document records each step it
// takes (a tree command, a value a page wrote back) here. Undo and Redo first let the open
// pages write back, so a change still in a control is the first one taken back. The project
// counts as modified exactly while the stack stands away from its clean state: the state last
// saved, or the project as it was made or opened.

#include "content/documentedit.h"

#include <QObject>
#include <QString>

#include <functional>

class QUndoStack;

namespace tickora {

class Application;
class Document;

class UndoHistory : public QObject, public EditRecorder
{
    Q_OBJECT
public:
    UndoHistory(Application &app, Document &doc, QObject *parent = nullptr);
    ~UndoHistory() override;

    QUndoStack *Stack() const { return stack; }
    bool CanUndo() const;
    bool CanRedo() const;
    // "Undo Delete Headline", "Redo Move Headline Up"; plain "Undo" and "Redo" with no step.
    QString UndoText() const;
    QString RedoText() const;
    void Undo();
    void Redo();

    // The name of a change an open page holds and has not written back ("Change Project
    // Width"), or nothing; set by the window that knows the pages.
    std::function<QString()> pendingChange;

    void Record(std::unique_ptr<DocumentEdit> edit) override;
    void ContentsReplaced() override;
    void Saved() override;

Q_SIGNALS:
    // The steps, their names or the clean state changed.
    void Changed();

private:
    void FollowCleanState();

    Application &app;
    Document &doc;
    QUndoStack *stack;
};

} // namespace tickora
