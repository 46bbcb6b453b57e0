/*
 * Tracks which page view or outline holds the focus. On each focus change it walks up from the new
 * focus widget to the first page view or the outline, and stops at a window boundary, so a dialog
 * or message box leaves the state unchanged. The first change in an event queues ProcessPending on
 * a zero timer. That call tells the old page it was deactivated and the new one it was activated,
 * and Flush runs it at once.
 */
#include "workspace/activeviewtracker.h"

#include "workspace/zelview.h"

#include <QApplication>
#include <QTimer>

namespace tickora {

ActiveViewTracker::ActiveViewTracker(QObject *parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &ActiveViewTracker::OnFocusChanged);
}

ZelView *ActiveViewTracker::ActivePage() const
{
    return qobject_cast<ZelView *>(active.data());
}

void ActiveViewTracker::OnFocusChanged(QWidget *, QWidget *now)
{
    for (QWidget *w = now; w; w = w->parentWidget()) {
        if (qobject_cast<ZelView *>(w) || (outline && w == outline.data())) {
            SetActiveView(w);
            return;
        }
        if (w->isWindow())
            return;   // a dialog or message box: the views keep their state
    }
}

void ActiveViewTracker::SetActiveView(QWidget *view)
{
    if (view == active.data())
        return;
    // pendingOld keeps the view from before the first change, so A→B→C in one event reports only A
    // off and C on.
    if (!pending) {
        pendingOld = active;
        pending = true;
        QTimer::singleShot(0, this, &ActiveViewTracker::ProcessPending);
    }
    active = view;
}

void ActiveViewTracker::Flush()
{
    if (pending)
        ProcessPending();
}

void ActiveViewTracker::ProcessPending()
{
    if (!pending)
        return;
    pending = false;
    QPointer<QWidget> old = pendingOld;
    pendingOld = nullptr;
    if (old == active)
        return;   // focus went away and came back within the same event
    if (auto *page = qobject_cast<ZelView *>(old.data()))
        page->OnActivateView(false);
    if (auto *page = qobject_cast<ZelView *>(active.data()))
        page->OnActivateView(true);
}

} // namespace tickora
