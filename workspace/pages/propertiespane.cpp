/*
 * Keeps one view in the dock's holder widget and swaps it whenever the selection moves to another
 * node. Page sets are stored per node kind in the global node-kind registry as a std::any, which
 * PagesFor casts back to a factory. ShowNode commits the open pages before any swap.
 * ReplacePaneView then deletes the old view and builds the new one, or a blank page. It
 * initializes the new view, connects each page's Edited signal to PageEdited, and tells the
 * active-view tracker which page now leads.
 */
#include "workspace/pages/propertiespane.h"

#include "content/application.h"
#include "core/nodekindregistry.h"
#include "resources/ids/windowids.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/help/helpsystem.h"
#include "workspace/pages/blankpage.h"
#include "workspace/pages/pagesets.h"
#include "workspace/pages/pagetabs.h"
#include "workspace/pages/propertypage.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tickora {

void PropertiesPane::RegisterPages(std::int32_t kindCode, ViewFactory factory)
{
    NodeKindRegistry::Global().SetPages(kindCode, std::move(factory));
}

const PropertiesPane::ViewFactory *PropertiesPane::PagesFor(const Node *node)
{
    const NodeKind *kind = node ? NodeKindRegistry::Global().Find(node->typeCode) : nullptr;
    // A pointer any_cast yields null when the kind stored no pages or something of another type,
    // so such a node gets the blank view.
    return kind ? std::any_cast<ViewFactory>(&kind->pages) : nullptr;
}

PropertiesPane::PropertiesPane(const PageContext &context, QWidget *parent)
    : QDockWidget(QStringLiteral("Properties"), parent), ctx(context)
{
    // The initializer of a function-local static runs once, so page sets are registered on the
    // first pane's construction only.
    static const bool pageSets = (RegisterPageSets(), true);
    (void)pageSets;
    setObjectName(QString::number(kPropertiesWindow));
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(2, 2, 2, 2);
    setWidget(holder);
    holder->setMinimumHeight(20);
    ReplacePaneView(nullptr);
}

bool PropertiesPane::ShowNode(Node *node)
{
    // Reselecting the node already shown succeeds without asking the pages to commit.
    if (node && node == ctx.app.currentNode)
        return true;
    if (!ctx.app.CommitPages())
        return false;
    const ViewFactory *pages = PagesFor(node);
    // A node whose kind has no pages is not kept as current, so no page can later write to it.
    ctx.app.currentNode = pages ? node : nullptr;
    ReplacePaneView(pages);
    ctx.app.RefreshPages();
    return true;
}

int PropertiesPane::HeightWanted() const
{
    int extra = 0;
    if (auto *tab = qobject_cast<PageTabs *>(view.data())) {
        if (PropertyPage *page = tab->CurrentPage()) {
            if (auto *scroller = qobject_cast<QScrollArea *>(tab->Tabs()->currentWidget()))
                extra = page->sizeHint().height() - scroller->viewport()->height();
        }
    }
    return height() + std::max(0, extra);
}

std::vector<PropertyPage *> PropertiesPane::Pages() const
{
    std::vector<PropertyPage *> pages;
    if (!view)
        return pages;
    if (auto *page = qobject_cast<PropertyPage *>(view.data()))
        pages.push_back(page);
    for (PropertyPage *page : view->findChildren<PropertyPage *>())
        pages.push_back(page);
    return pages;
}

void PropertiesPane::ShowNothing()
{
    ctx.app.currentNode = nullptr;
    ReplacePaneView(nullptr);
}

void PropertiesPane::ReplacePaneView(const ViewFactory *pages)
{
    QWidget *holder = widget();
    // Pages unregister from the document as they are destroyed.
    delete view.data();
    QWidget *next = pages ? (*pages)(ctx) : nullptr;
    auto *tab = qobject_cast<PageTabs *>(next);
    if (!next) {
        next = new BlankPage(holder);
        // A factory that built nothing leaves the node without pages, just as a kind with none
        // would.
        if (pages)
            ctx.app.currentNode = nullptr;
        // No page speaks for the pane now: the previous page's description would be stale.
        ctx.help.ShowIdleText();
    }
    next->setParent(holder);
    holder->layout()->addWidget(next);
    view = next;
    if (tab)
        tab->OnInitialUpdate();
    else if (auto *page = qobject_cast<PropertyPage *>(next))
        page->OnInitialUpdate();
    // A tab view makes its pages in its first update.
    for (PropertyPage *page : Pages())
        connect(page, &PageEngine::Edited, this, &PropertiesPane::PageEdited);
    next->show();
    if (ctx.tracker) {
        if (tab)
            ctx.tracker->SetActiveView(tab->CurrentPage());
        else if (auto *page = qobject_cast<PropertyPage *>(next))
            ctx.tracker->SetActiveView(page);
    }
}

} // namespace tickora
