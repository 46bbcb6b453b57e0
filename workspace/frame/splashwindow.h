#pragma once
// The start-up splash: a borderless picture centred on the screen that stays above the main
// window and closes itself a fixed time after it was first seen. The program's start-up work
// holds the event loop, so the time is counted from the splash's first expose, and the splash
// is painted before that work begins.

#include <QElapsedTimer>
#include <QSplashScreen>

namespace tickora {

class SplashWindow : public QSplashScreen
{
    Q_OBJECT
public:
    explicit SplashWindow(const QPixmap &picture, int milliseconds = 2000);

    // Shows the splash and waits (briefly) until it has been painted.
    void ShowNow();
    // Keeps the splash above a window shown after it.
    void StayAbove();
    // Milliseconds since the splash was first painted; -1 before that.
    qint64 ShownFor() const { return shown.isValid() ? shown.elapsed() : -1; }

protected:
    bool event(QEvent *event) override;
    // A click does not close it early.
    void mousePressEvent(QMouseEvent *) override {}

private:
    void Exposed();

    int milliseconds;
    QElapsedTimer shown;
};

} // namespace tickora
