#pragma once
// The outline: the project's nodes as a tree, the designer's main view. Selecting an item asks
// the Properties window to show its node; when an open page refuses its values the selection
// stays where it was. Items can be dragged: between items to the places Move Up and Move Down
// would bring them, and onto a node of their kind to give it their data as Paste does (also
// from another running designer). The Delete key deletes the selected node.

#include "content/document.h"

#include <QTreeView>

#include <functional>

namespace tickora {

class ActiveViewTracker;
class HelpSystem;
class OutlineModel;
class Application;
class PropertiesPane;

class OutlineView : public QTreeView, public DocumentView
{
    Q_OBJECT
public:
    OutlineView(Application &app, Document &doc, HelpSystem &help, QWidget *parent = nullptr);
    ~OutlineView() override;

    void SetProperties(PropertiesPane *properties) { this->properties = properties; }
    void SetTracker(ActiveViewTracker *tracker) { this->tracker = tracker; }
    // Runs a command as the window's menu would (the Delete key).
    std::function<void(int id)> runCommand;
    OutlineModel *Model() const { return model; }

    void OnUpdate(int hint) override;
    // The tree's selection moved to `item` (by a click, a key or the document).
    void OnSelectionChanged(TreeItem *item);
    // The user asks for `item` (a click or a key): its node is shown first, and the tree's
    // selection moves only when the open pages let go of theirs.
    void RequestSelection(TreeItem *item);

protected:
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // What a drop would do: move the dragged item to `row` among its siblings, or give `target`
    // the dropped node's data; neither when it is refused.
    struct DropPlan {
        bool move = false;
        bool paste = false;
        TreeItem *target = nullptr;
        int row = -1;
    };
    DropPlan PlanDrop(const QMimeData *data, Qt::DropAction action, int row,
                      TreeItem *parent) const;
    bool Drop(const QMimeData *data, Qt::DropAction action, int row, TreeItem *parent, bool drop);
    QMimeData *DragData(TreeItem *item) const;
    // The item of this window that the data was dragged from, if it was.
    TreeItem *DraggedItem(const QMimeData *data) const;

    void SyncSelection();
    void OnAboutToRemove(TreeItem *item);

    Application &app;
    Document &doc;
    HelpSystem &help;
    OutlineModel *model;
    PropertiesPane *properties = nullptr;
    ActiveViewTracker *tracker = nullptr;
    TreeItem *previous = nullptr;
    TreeItem *shownAhead = nullptr;
    bool syncing = false;
};

} // namespace tickora
