#include "workspace/pages/pagetabs.h"

#include "workspace/frame/activeviewtracker.h"
#include "workspace/pages/propertypage.h"

#include <QIcon>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tickora {

PageTabs::PageTabs(const PageContext &context, QWidget *parent)
    : QWidget(parent), ctx(context), tabs(new QTabWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    tabs->setObjectName(QStringLiteral("tabs"));
    // Inactive tabs in the regular face, the active one in bold. The style sheet is the tab
    // bar's alone: set on the tab widget, it would restyle every control of every page as the
    // page is built, which made selecting a node several times slower.
    tabs->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { font-family: Arial; font-size: 7.5pt; }"
                       "QTabBar::tab:selected { font-weight: bold; }"));
}

void PageTabs::AddPage(PropertyPage *page, const QString &caption, const QString &icon)
{
    // The pane may be lower than a page: the page keeps its size and scrolls instead of being
    // squeezed.
    auto *scroller = new QScrollArea(tabs);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(page);
    pages.push_back(page);
    tabs->addTab(scroller, QIcon(icon), caption);
}

PropertyPage *PageTabs::Page(int index) const
{
    return index >= 0 && index < static_cast<int>(pages.size()) ? pages[index].data() : nullptr;
}

PropertyPage *PageTabs::CurrentPage() const
{
    return Page(tabs->currentIndex());
}

void PageTabs::OnInitialUpdate()
{
    CreatePages();
    const int remembered = RememberedTab();
    if (remembered >= 0 && remembered < tabs->count())
        tabs->setCurrentIndex(remembered);
    for (int i = 0; i < tabs->count(); ++i) {
        if (PropertyPage *page = Page(i))
            page->OnInitialUpdate();
    }
    // Choosing a tab makes its page the active view (the old one commits, the new one reloads).
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (ctx.tracker)
            if (PropertyPage *page = Page(index))
                ctx.tracker->SetActiveView(page);
    });
}

} // namespace tickora
