#pragma once
// A tab view: a row of property pages for one node. ProjectTabs and HeadlineTabs derive from it,
// add their pages in CreatePages and remember, per class, the tab that was active when their
// last instance closed.

#include "workspace/pagecontext.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QTabWidget;

namespace tickora {

class PropertyPage;

class PageTabs : public QWidget
{
    Q_OBJECT
public:
    PageTabs(const PageContext &context, QWidget *parent = nullptr);

    // Creates the pages, activates the remembered tab and gives each page its first display.
    void OnInitialUpdate();
    QTabWidget *Tabs() const { return tabs; }
    PropertyPage *Page(int index) const;
    PropertyPage *CurrentPage() const;

protected:
    virtual void CreatePages() = 0;
    virtual int RememberedTab() const = 0;
    void AddPage(PropertyPage *page, const QString &caption, const QString &icon);

    PageContext ctx;

private:
    QTabWidget *tabs;
    std::vector<QPointer<PropertyPage>> pages;
};

} // namespace tickora
