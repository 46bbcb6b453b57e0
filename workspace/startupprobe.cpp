/*
 * Measures start-up time for a benchmark. When the launch-time variable is set, a filter on the
 * main window catches the first expose or paint event. It then prints the elapsed milliseconds and
 * quits the event loop.
 */
#include "workspace/startupprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace tickora {

namespace {
class Probe : public QObject
{
public:
    // The window owns the probe, so the probe dies with it.
    Probe(QWidget &window, long long t0) : QObject(&window), t0(t0) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        // `done` makes only the first expose or paint count. Every event passes on to the window
        // unchanged.
        if (done || (event->type() != QEvent::Expose && event->type() != QEvent::Paint))
            return false;
        done = true;
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        // The start time must come from the same system clock in nanoseconds. For example, a
        // difference of 850000000 prints "startup-ms 850.0".
        std::printf("startup-ms %.1f\n", static_cast<double>(now - t0) / 1e6);
        std::fflush(stdout);
        // The quit is queued so the current paint completes first.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return false;
    }

private:
    long long t0;
    bool done = false;
};
} // namespace

void InstallStartupProbe(QWidget &window)
{
    const QByteArray t0 = qgetenv("TICKORA_STARTUP_T0");
    if (t0.isEmpty())
        return;
    // A value that is not a number parses as 0, which gives a huge elapsed time.
    window.installEventFilter(new Probe(window, t0.toLongLong()));
}

} // namespace tickora
