#include "workspace/frame/activeviewtracker.h"

#include "workspace/pages/propertypage.h"

#include <QApplication>
#include <QTimer>

namespace tickora {

ActiveViewTracker::ActiveViewTracker(QObject *parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &ActiveViewTracker::OnFocusChanged);
}

PropertyPage *ActiveViewTracker::ActivePage() const
{
    return qobject_cast<PropertyPage *>(active.data());
}

void ActiveViewTracker::OnFocusChanged(QWidget *, QWidget *now)
{
    for (QWidget *w = now; w; w = w->parentWidget()) {
        if (qobject_cast<PropertyPage *>(w) || (outline && w == outline.data())) {
            SetActiveView(w);
            return;
        }
        if (w->isWindow())
            return; // a dialog or message box: the views keep their state
    }
}

void ActiveViewTracker::SetActiveView(QWidget *view)
{
    if (view == active.data())
        return;
    QPointer<QWidget> old = active;
    active = view;
    if (auto *page = qobject_cast<PropertyPage *>(view)) {
        if (pending && pendingOld == view) {
            // Focus left the page and came back within one event: nothing to commit or reload.
            pending = false;
            pendingOld = nullptr;
            return;
        }
        // A page reloads as it is entered, before the click that entered it takes effect; a
        // page left earlier commits first, so the new one sees its values in the node.
        ProcessPending();
        if (auto *oldPage = qobject_cast<PropertyPage *>(old.data()))
            oldPage->OnActivateView(false);
        if (active == view)
            page->OnActivateView(true);
        return;
    }
    if (qobject_cast<PropertyPage *>(old.data()) && !pending) {
        pendingOld = old;
        pending = true;
        QTimer::singleShot(0, this, &ActiveViewTracker::ProcessPending);
    }
}

void ActiveViewTracker::Flush()
{
    ProcessPending();
}

void ActiveViewTracker::ProcessPending()
{
    if (!pending)
        return;
    pending = false;
    QPointer<QWidget> old = pendingOld;
    pendingOld = nullptr;
    if (old && old != active)
        if (auto *page = qobject_cast<PropertyPage *>(old.data()))
            page->OnActivateView(false);
}

} // namespace tickora
