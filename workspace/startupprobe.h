#pragma once
// Start-up timing for bench/startup.sh: when TICKORA_STARTUP_T0 holds the launch time (ns since
// the epoch), the first time `window` is exposed the elapsed milliseconds are printed as
// "startup-ms <n>" and the program quits. Without the variable nothing happens.

class QWidget;

namespace tickora {

void InstallStartupProbe(QWidget &window);

} // namespace tickora
