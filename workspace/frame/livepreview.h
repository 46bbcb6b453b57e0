#pragma once
// LivePreview: while the internal preview is shown, every committed change (a page writing its
// values back, a tree command) writes the preview page again and reloads it in the Info/Preview
// window. Changes close together are gathered into one reload that starts a short, fixed time
// after the first of them, so a burst never postpones it. Stop Preview, or any help page taking
// the window over, ends it.

#include <QObject>

#include <functional>

class QTimer;

namespace tickora {

class App;
class Doc;
class InfoPane;

class LivePreview : public QObject
{
    Q_OBJECT
public:
    // The time from the first change to the page being written and reloaded.
    static constexpr int kDelayMilliseconds = 40;

    LivePreview(App &app, Doc &doc, InfoPane &info, QObject *parent = nullptr);
    ~LivePreview() override;

    // Whether the window shows the preview (not help, and not stopped).
    bool Active() const;
    // A change was committed: a reload is due unless one is already waiting.
    void OnChanged();
    // Forgets a waiting reload (the preview was just written anyway).
    void Cancel();
    bool Pending() const;
    // Called after each reload was started (tests and the measurement).
    std::function<void()> reloaded;

private:
    void Refresh();

    App &app;
    Doc &doc;
    InfoPane &info;
    QTimer *timer;
};

} // namespace tickora
