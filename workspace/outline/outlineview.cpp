#include "workspace/outline/outlineview.h"

#include "content/application.h"
#include "core/node.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/commandids.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/help/helpoutput.h"
#include "workspace/help/helpsystem.h"
#include "workspace/outline/outlinemodel.h"
#include "workspace/pages/propertiespane.h"

#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QProxyStyle>
#include <QToolTip>

namespace tickora {

namespace {

// Clicks and keys do not select directly: they ask the item tree, whose selection change runs
// the page protocol; the view then shows whatever the tree ended up selecting.
class OutlineSelectionModel : public QItemSelectionModel
{
public:
    OutlineSelectionModel(OutlineModel *model, OutlineView *outline)
        : QItemSelectionModel(model), outline(outline), model(model)
    {
    }
    bool syncing = false;

    void setCurrentIndex(const QModelIndex &index, SelectionFlags command) override
    {
        if (syncing || !index.isValid() || command == NoUpdate) {
            QItemSelectionModel::setCurrentIndex(index, command);
            return;
        }
        Request(index);
    }
    void select(const QModelIndex &index, SelectionFlags command) override
    {
        if (syncing || !index.isValid()) {
            QItemSelectionModel::select(index, command);
            return;
        }
        Request(index);
    }
    void select(const QItemSelection &selection, SelectionFlags command) override
    {
        if (syncing || selection.isEmpty() || selection.indexes().isEmpty()) {
            QItemSelectionModel::select(selection, command);
            return;
        }
        Request(selection.indexes().first());
    }

private:
    void Request(const QModelIndex &index)
    {
        TreeItem *item = OutlineModel::ItemOf(index);
        if (item && item != model->Tree().Selected())
            outline->RequestSelection(item);
        outline->OnSelectionChanged(nullptr); // only re-syncs the view
    }

    OutlineView *outline;
    OutlineModel *model;
};

// The tree's connecting lines: the platform's style here draws only the expand arrows, so the
// lines are drawn first, dotted, and the style's arrow goes on top of them.
class OutlineLineStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_IndicatorBranch) {
            const QRect r = option->rect;
            const int x = r.left() + r.width() / 2, y = r.top() + r.height() / 2;
            painter->save();
            QPen pen(option->palette.color(QPalette::Mid));
            pen.setStyle(Qt::DotLine);
            painter->setPen(pen);
            if (option->state & State_Item) {
                // This row's own item: down to it from above, then across to it.
                painter->drawLine(x, r.top(), x, y);
                painter->drawLine(x, y, r.right(), y);
                if (option->state & State_Sibling)
                    painter->drawLine(x, y, x, r.bottom());
            } else if (option->state & State_Sibling) {
                // An ancestor's later sibling: the line passes through this row.
                painter->drawLine(x, r.top(), x, r.bottom());
            }
            painter->restore();
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

OutlineView::OutlineView(Application &app, Document &doc, HelpSystem &help, QWidget *parent)
    : QTreeView(parent), app(app), doc(doc), help(help), model(new OutlineModel(doc.Tree(), this))
{
    setObjectName(QStringLiteral("outline"));
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setContextMenuPolicy(Qt::NoContextMenu);
    auto *lines = new OutlineLineStyle;
    lines->setParent(this);
    setStyle(lines);
    setModel(model);
    auto *old = selectionModel();
    setSelectionModel(new OutlineSelectionModel(model, this));
    delete old;
    model->onSelectionChanged = [this](TreeItem *item) {
        if (!syncing)
            OnSelectionChanged(item);
    };
    model->onExpanded = [this](TreeItem *item) { expand(model->IndexOf(item)); };
    model->dragData = [this](TreeItem *item) { return DragData(item); };
    model->dropData = [this](const QMimeData *data, Qt::DropAction action, int row,
                             TreeItem *parent,
                             bool drop) { return Drop(data, action, row, parent, drop); };
    model->onAboutToClear = [this] {
        previous = nullptr;
        if (properties)
            properties->ShowNothing();
    };
    model->onAboutToRemove = [this](TreeItem *item) { OnAboutToRemove(item); };
    doc.AddView(this);
    // The document may have filled the tree before this view existed.
    std::vector<TreeItem *> stack;
    for (int i = 0; i < doc.Tree().TopLevelCount(); ++i)
        stack.push_back(doc.Tree().TopLevelItem(i));
    while (!stack.empty()) {
        TreeItem *item = stack.back();
        stack.pop_back();
        if (item->IsExpanded())
            expand(model->IndexOf(item));
        for (TreeItem *c = item->FirstChild(); c; c = c->NextSibling())
            stack.push_back(c);
    }
    SyncSelection();
}

OutlineView::~OutlineView()
{
    doc.RemoveView(this);
}

void OutlineView::OnUpdate(int hint)
{
    if (hint != HINT_CLEAR)
        return;
    app.currentNode = nullptr;
    previous = nullptr;
    if (properties)
        properties->ShowNothing();
}

void OutlineView::OnAboutToRemove(TreeItem *item)
{
    if (previous) {
        for (TreeItem *p = previous; p; p = p->Parent()) {
            if (p == item) {
                previous = nullptr;
                break;
            }
        }
    }
    // A page must never outlive its node: when the shown node goes, its values are taken first
    // (nothing can be kept for a node that is deleted) and the pane goes blank.
    if (!app.currentNode || !properties)
        return;
    std::vector<TreeItem *> stack{item};
    while (!stack.empty()) {
        TreeItem *t = stack.back();
        stack.pop_back();
        if (t->GetNode() == app.currentNode) {
            properties->ShowNothing();
            return;
        }
        for (TreeItem *c = t->FirstChild(); c; c = c->NextSibling())
            stack.push_back(c);
    }
}

void OutlineView::RequestSelection(TreeItem *item)
{
    // The open pages give up their values before the tree's selection moves: while a refusal
    // is being reported the tree, and every command's state, still follow the node that stays.
    if (item->GetNode() && properties && !properties->ShowNode(item->GetNode())) {
        SyncSelection();
        return;
    }
    shownAhead = item;
    doc.Tree().Select(item);
    shownAhead = nullptr;
}

void OutlineView::OnSelectionChanged(TreeItem *item)
{
    ItemTree &tree = doc.Tree();
    if (item && item->GetNode()) {
        if (item != shownAhead && properties && !properties->ShowNode(item->GetNode())) {
            // The page has shown its message; the selection goes back where it was.
            TreeItem *back = previous;
            syncing = true;
            tree.Select(back);
            syncing = false;
            SyncSelection();
            return;
        }
        previous = item;
        doc.RefreshLabels();
        if (tracker)
            tracker->SetActiveView(this);
        setFocus(Qt::OtherFocusReason);
    }
    SyncSelection();
}

void OutlineView::SyncSelection()
{
    auto *sm = static_cast<OutlineSelectionModel *>(selectionModel());
    sm->syncing = true;
    TreeItem *selected = doc.Tree().Selected();
    if (selected) {
        const QModelIndex index = model->IndexOf(selected);
        sm->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    } else {
        sm->clearSelection();
    }
    sm->syncing = false;
}

bool OutlineView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *he = static_cast<QHelpEvent *>(event);
        TreeItem *item = OutlineModel::ItemOf(indexAt(he->pos()));
        std::string tip;
        if (item && item->GetNode() && help.ShowHelpForId(item->GetNode()->GetHelpId(), &tip, true)
            && !tip.empty()) {
            QToolTip::showText(he->globalPos(), ToQString(tip), viewport());
        } else {
            if (!item || !item->GetNode())
                help.Output().SetStatusText({});
            QToolTip::hideText();
        }
        return true;
    }
    if (event->type() == QEvent::Leave)
        help.ShowIdleText();
    return QTreeView::viewportEvent(event);
}

} // namespace tickora
