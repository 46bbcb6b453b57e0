#pragma once
// The product's main window: the framework frame with the Properties pane docked at the bottom.

#include "workspace/frame/zelframemain.h"

namespace tickora {

class FrameMain : public ZelFrameMain
{
    Q_OBJECT
public:
    FrameMain(App &app, ZelDoc &doc, Platform &platform, const FrameOptions &options);

    ZelWndProperties *Properties() const override { return properties; }
    void ShowSelectedNode();

private:
    ZelWndProperties *properties = nullptr;
};

} // namespace tickora
