#pragma once
// The Properties pane: holds exactly one view, the property view of the selected node's kind or
// the blank "No Properties" view, and exchanges it under the page protocol (open pages commit
// first; a refusal keeps everything as it was).

#include "core/node.h"
#include "workspace/pagecontext.h"

#include <QDockWidget>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace tickora {

class PropertyPage;

class PropertiesPane : public QDockWidget
{
    Q_OBJECT
public:
    // Creates the page set of a node kind (one page, or a row of tabbed pages).
    using ViewFactory = std::function<QWidget *(const PageContext &)>;
    // The page set of a kind goes into the kind's row of the node-kind registry.
    static void RegisterPages(std::int32_t kindCode, ViewFactory factory);
    // The page set registered for the node's kind; null: the blank view.
    static const ViewFactory *PagesFor(const Node *node);

    PropertiesPane(const PageContext &context, QWidget *parent = nullptr);

    // False when an open page refused to give up its values (the caller keeps its selection).
    bool ShowNode(Node *node);
    // The project is being cleared: show the blank view without asking the pages, so that no
    // page stays bound to a node that is about to be deleted.
    void ShowNothing();

    QWidget *CurrentView() const { return view; }
    // The pages of the shown view (all tabs of a tab view), in their order.
    std::vector<PropertyPage *> Pages() const;
    // The pane's height at which the shown page needs no scrolling (its present height when
    // it needs no more).
    int HeightWanted() const;

Q_SIGNALS:
    // The user changed a value in a control of one of the pages (`id`: the control).
    void PageEdited(int id);

private:
    void ReplacePaneView(const ViewFactory *pages);

    PageContext ctx;
    QPointer<QWidget> view;
};

} // namespace tickora
