#pragma once
// The outline: the project's nodes as a tree, the designer's main view. Selecting an item asks
// the Properties window to show its node; when an open page refuses its values the selection
// stays where it was.

#include "core/document.h"

#include <QTreeView>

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
    OutlineModel *Model() const { return model; }

    void OnUpdate(int hint) override;
    // The tree's selection moved to `item` (by a click, a key or the document).
    void OnSelectionChanged(TreeItem *item);
    // The user asks for `item` (a click or a key): its node is shown first, and the tree's
    // selection moves only when the open pages let go of theirs.
    void RequestSelection(TreeItem *item);

protected:
    bool viewportEvent(QEvent *event) override;

private:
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
