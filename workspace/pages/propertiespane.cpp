#include "workspace/pages/propertiespane.h"

#include "content/app.h"
#include "resources/ids/windowids.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/help/helpsystem.h"
#include "workspace/pages/actions/actionpages.h"
#include "workspace/pages/blankpage.h"
#include "workspace/pages/headline/headlinetabs.h"
#include "workspace/pages/project/projecttabs.h"
#include "workspace/pages/propertypage.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tickora {

namespace {
std::map<ViewClass, PropertiesPane::ViewFactory> &Factories()
{
    static std::map<ViewClass, PropertiesPane::ViewFactory> factories;
    return factories;
}
} // namespace

void PropertiesPane::RegisterView(ViewClass viewClass, ViewFactory factory)
{
    Factories()[viewClass] = std::move(factory);
}

PropertiesPane::PropertiesPane(const PageContext &context, QWidget *parent)
    : QDockWidget(QStringLiteral("Properties"), parent), ctx(context)
{
    static const bool actionPages = (RegisterActionPages(), true);
    (void)actionPages;
    setObjectName(QString::number(kPropertiesWindow));
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(2, 2, 2, 2);
    setWidget(holder);
    holder->setMinimumHeight(20);
    ReplacePaneView(ViewClass::None);
}

bool PropertiesPane::ShowNode(Node *node)
{
    if (node && node == ctx.app.currentNode)
        return true;
    if (!ctx.app.CommitPages())
        return false;
    const ViewClass viewClass = node ? node->GetViewClass() : ViewClass::None;
    ctx.app.currentNode = viewClass != ViewClass::None ? node : nullptr;
    ReplacePaneView(viewClass);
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

void PropertiesPane::ShowNothing()
{
    ctx.app.currentNode = nullptr;
    ReplacePaneView(ViewClass::None);
}

void PropertiesPane::ReplacePaneView(ViewClass viewClass)
{
    QWidget *holder = widget();
    // Pages unregister from the document as they are destroyed.
    delete view.data();
    QWidget *next = nullptr;
    PageTabs *tab = nullptr;
    switch (viewClass) {
    case ViewClass::ProjectTabs:
        next = tab = new ProjectTabs(ctx, holder);
        break;
    case ViewClass::HeadlineTabs:
        next = tab = new HeadlineTabs(ctx, holder);
        break;
    case ViewClass::None:
        break;
    default: {
        auto it = Factories().find(viewClass);
        if (it != Factories().end())
            next = it->second(ctx);
        break;
    }
    }
    if (!next) {
        next = new BlankPage(holder);
        if (viewClass != ViewClass::None)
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
    next->show();
    if (ctx.tracker) {
        if (tab)
            ctx.tracker->SetActiveView(tab->CurrentPage());
        else if (auto *page = qobject_cast<PropertyPage *>(next))
            ctx.tracker->SetActiveView(page);
    }
}

} // namespace tickora
