/*
 * Hosts ZelView pages as tabs in a margin-free QTabWidget. OnInitialUpdate builds the pages,
 * restores the remembered tab, runs each page's own initial update, and only then links tab
 * selection to the shared active-view tracker.
 */
#include "workspace/zfcviewtab.h"

#include "workspace/activeviewtracker.h"
#include "workspace/zelview.h"

#include <QIcon>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tickora {

// The tab widget is parented to this widget, so Qt deletes it along with this widget.
ZfcViewTab::ZfcViewTab(const PageContext &context, QWidget *parent)
    : QWidget(parent), ctx(context), tabs(new QTabWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    tabs->setObjectName(QStringLiteral("tabs"));
    // Inactive tabs in the regular face, the active one in bold.
    tabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { font-family: Arial; font-size: 7.5pt; }"
        "QTabBar::tab:selected { font-weight: bold; }"));
}

void ZfcViewTab::AddPage(ZelView *page, const QString &caption, const QString &icon)
{
    tabs->addTab(page, QIcon(icon), caption);
}

// Yields null for an out-of-range index or a page that is not a ZelView.
ZelView *ZfcViewTab::Page(int index) const
{
    return qobject_cast<ZelView *>(tabs->widget(index));
}

ZelView *ZfcViewTab::CurrentPage() const
{
    return qobject_cast<ZelView *>(tabs->currentWidget());
}

void ZfcViewTab::OnInitialUpdate()
{
    CreatePages();
    const int remembered = RememberedTab();
    // A negative or too-large remembered index leaves the default tab selected.
    if (remembered >= 0 && remembered < tabs->count())
        tabs->setCurrentIndex(remembered);
    for (int i = 0; i < tabs->count(); ++i) {
        if (ZelView *page = Page(i))
            page->OnInitialUpdate();
    }
    // Choosing a tab makes its page the active view (the old one commits, the new one reloads).
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (ctx.tracker)
            if (ZelView *page = Page(index))
                ctx.tracker->SetActiveView(page);
    });
}

} // namespace tickora
