#include "workspace/frame/designerwindow.h"

#include "content/application.h"
#include "qtplatform/textcodec.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/frame/livepreview.h"
#include "workspace/frame/undohistory.h"
#include "workspace/outline/outlineview.h"
#include "workspace/pages/propertiespane.h"
#include "workspace/pages/propertypage.h"

#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

namespace tickora {

DesignerWindow::DesignerWindow(Application &app, Document &doc, Platform &platform,
                               const FrameOptions &options)
    : MainWindow(app, doc, platform, options, 300)
{
    PageContext context{app, doc, platform, Help(), &Tracker()};
    properties = new PropertiesPane(context, this);
    properties->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::BottomDockWidgetArea, properties);
    resizeDocks({properties}, {200}, Qt::Vertical);
    Outline()->SetProperties(properties);
    // What the pages hold and have not written back yet: the live preview shows it, and Undo
    // takes it back first.
    const auto pages = [this] { return properties->Pages(); };
    if (live) {
        live->openPages = pages;
        connect(properties, &PropertiesPane::PageEdited, live, &LivePreview::OnChanged);
    }
    History().pendingChange = [pages] {
        for (PropertyPage *page : pages()) {
            const std::string change = page->PendingChange();
            if (!change.empty())
                return ToQString(change);
        }
        return QString();
    };
    // The default layout includes the Properties pane; the saved one may move it.
    FinishCreation();
    // Show the node the document selected before the pane existed (held back by the program
    // until the window has been painted once).
    if (!options.holdBrowser)
        ShowSelectedNode();
}

void DesignerWindow::resizeEvent(QResizeEvent *event)
{
    MainWindow::resizeEvent(event);
    // A window made taller gives the pane what its page needs; the outline takes the rest.
    if (event->oldSize().isValid() && event->size().height() > event->oldSize().height())
        QTimer::singleShot(0, this, &DesignerWindow::FitProperties);
}

void DesignerWindow::FitProperties()
{
    if (!properties || properties->isHidden() || properties->isFloating())
        return;
    const Qt::DockWidgetArea area = dockWidgetArea(properties);
    if (area != Qt::TopDockWidgetArea && area != Qt::BottomDockWidgetArea)
        return;
    constexpr int kOutlineKeeps = 120;
    const int room = properties->height() + centralWidget()->height() - kOutlineKeeps;
    const int target = std::min(properties->HeightWanted(), room);
    if (target > properties->height())
        resizeDocks({properties}, {target}, Qt::Vertical);
}

void DesignerWindow::ShowSelectedNode()
{
    if (TreeItem *selected = doc.Tree().Selected())
        Outline()->OnSelectionChanged(selected);
    if (firstStart)
        FitProperties();
}

} // namespace tickora
