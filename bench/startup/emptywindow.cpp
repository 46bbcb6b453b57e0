// The yardstick of bench/startup.sh: an empty QMainWindow started and timed the same way as
// the designer (TICKORA_STARTUP_T0 in ns since the epoch; prints "startup-ms <n>" on first
// expose and quits), with the designer's own probe. With "--status-line" the window also shows
// one line of text, which is what first loads the font system (fontconfig): any window with text
// pays that before it is first seen, the bare one never does.
#include "workspace/startupprobe.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(610, 520);
    if (QApplication::arguments().contains(QStringLiteral("--status-line")))
        window.statusBar()->showMessage(QStringLiteral("Ready"));
    tickora::InstallStartupProbe(window);
    window.show();
    return app.exec();
}
