#pragma once
// The designer's window is MainWindow; this name goes once its users say so.

#include "workspace/frame/mainwindow.h"

namespace tickora {

using DesignerWindow = MainWindow;

} // namespace tickora
