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
    // Gives the Properties pane the height its page needs, as far as the window has room
    // beside a usable outline; never makes the pane lower.
    void FitProperties();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ZelWndProperties *properties = nullptr;
};

} // namespace tickora
