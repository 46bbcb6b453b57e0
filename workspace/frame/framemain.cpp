#include "workspace/frame/framemain.h"

#include "content/app.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/outline/zelviewoutline.h"
#include "workspace/pages/zelwndproperties.h"

#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

namespace tickora {

FrameMain::FrameMain(App &app, ZelDoc &doc, Platform &platform, const FrameOptions &options)
    : ZelFrameMain(app, doc, platform, options, 300)
{
    PageContext context{app, doc, platform, Help(), &Tracker()};
    properties = new ZelWndProperties(context, this);
    properties->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::BottomDockWidgetArea, properties);
    resizeDocks({properties}, {200}, Qt::Vertical);
    Outline()->SetProperties(properties);
    // The default layout includes the Properties pane; the saved one may move it.
    FinishCreation();
    // Show the node the document selected before the pane existed (held back by the program
    // until the window has been painted once).
    if (!options.holdBrowser)
        ShowSelectedNode();
}

void FrameMain::resizeEvent(QResizeEvent *event)
{
    ZelFrameMain::resizeEvent(event);
    // A window made taller gives the pane what its page needs; the outline takes the rest.
    if (event->oldSize().isValid() && event->size().height() > event->oldSize().height())
        QTimer::singleShot(0, this, &FrameMain::FitProperties);
}

void FrameMain::FitProperties()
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

void FrameMain::ShowSelectedNode()
{
    if (TreeItem *selected = doc.Tree().Selected())
        Outline()->OnSelectionChanged(selected);
}

} // namespace tickora
