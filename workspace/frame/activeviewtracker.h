#pragma once
// The frame's active view: the outline or one property page. Commands ask it first, and a page
// commits when it stops being the active view and reloads when it becomes it again.
//
// Focus moves before a click's selection change is handled, so a page left for the outline
// commits after the current event: when the click selects another node the selection change
// commits (and may refuse, showing its message once) before the page would be asked again.
// Entering a page runs at once, so its reload comes before the click that entered it.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tickora {

class PropertyPage;

class ActiveViewTracker : public QObject
{
    Q_OBJECT
public:
    explicit ActiveViewTracker(QObject *parent = nullptr);

    // `outline` takes part in activation as the frame's main view.
    void SetOutline(QWidget *outline) { this->outline = outline; }
    QWidget *ActiveView() const { return active; }
    PropertyPage *ActivePage() const;
    void SetActiveView(QWidget *view);
    // Runs a pending deactivation now (tests, and before commands that commit).
    void Flush();

private:
    void OnFocusChanged(QWidget *old, QWidget *now);
    void ProcessPending();

    QPointer<QWidget> outline;
    QPointer<QWidget> active;
    QPointer<QWidget> pendingOld;
    bool pending = false;
};

} // namespace tickora
