// The yardstick of bench/startup.sh: an empty QMainWindow started and timed the same way as
// the designer (TICKORA_STARTUP_T0 in ns since the epoch; prints "startup-ms <n>" on first
// expose and quits).
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {
class Probe : public QObject
{
public:
    explicit Probe(long long t0) : t0(t0) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (done || (event->type() != QEvent::Expose && event->type() != QEvent::Paint))
            return false;
        done = true;
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        std::printf("startup-ms %.1f\n", static_cast<double>(now - t0) / 1e6);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return false;
    }

private:
    long long t0;
    bool done = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(610, 520);
    Probe probe(qgetenv("TICKORA_STARTUP_T0").toLongLong());
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
