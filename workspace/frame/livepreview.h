#pragma once
// LivePreview: while the internal preview is shown, every change writes the preview page again
// and reloads it in the Info/Preview window: a committed one (a page writing its values back, a
// tree command, an undo) and one still in a control of an open page. The page is built from the
// project plus the open pages' valid values, lent to their nodes for the build only: nothing is
// committed, and a value a page would refuse leaves the preview as it was. Changes close
// together are gathered into one reload that starts a short, fixed time after the first of
// them, so a burst never postpones it. Stop Preview, or any help page taking the window over,
// ends it.

#include <QObject>

#include <functional>
#include <vector>

class QTimer;

namespace tickora {

class Application;
class Document;
class InfoPane;
class PropertyPage;

class LivePreview : public QObject
{
    Q_OBJECT
public:
    // The time from the first change to the page being written and reloaded.
    static constexpr int kDelayMilliseconds = 40;

    LivePreview(Application &app, Document &doc, InfoPane &info, QObject *parent = nullptr);
    ~LivePreview() override;

    // Whether the window shows the preview (not help, and not stopped).
    bool Active() const;
    // A change was committed, or made in a control: a reload is due unless one is already waiting.
    void OnChanged();
    // The pages open in the Properties pane (set by the window that has one).
    std::function<std::vector<PropertyPage *>()> openPages;
    // Forgets a waiting reload (the preview was just written anyway).
    void Cancel();
    bool Pending() const;
    // Called after each reload was started (tests and the measurement).
    std::function<void()> reloaded;

private:
    void Refresh();

    Application &app;
    Document &doc;
    InfoPane &info;
    QTimer *timer;
};

} // namespace tickora
