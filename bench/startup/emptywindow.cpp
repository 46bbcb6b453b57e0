// The yardstick of bench/startup.sh: an empty QMainWindow started and timed the same way as
// the designer (TICKORA_STARTUP_T0 in ns since the epoch; prints "startup-ms <n>" on first
// expose and quits), with the designer's own probe.
#include "workspace/startupprobe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(610, 520);
    tickora::InstallStartupProbe(window);
    window.show();
    return app.exec();
}
