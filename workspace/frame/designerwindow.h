#pragma once
// The product's main window: the framework frame with the Properties pane docked at the bottom.

#include "workspace/frame/mainwindow.h"

namespace tickora {

class DesignerWindow : public MainWindow
{
    Q_OBJECT
public:
    DesignerWindow(Application &app, Document &doc, Platform &platform,
                   const FrameOptions &options);

    PropertiesPane *Properties() const override { return properties; }
    void ShowSelectedNode();
    // Gives the Properties pane the height its page needs, as far as the window has room
    // beside a usable outline; never makes the pane lower.
    void FitProperties();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PropertiesPane *properties = nullptr;
};

} // namespace tickora
