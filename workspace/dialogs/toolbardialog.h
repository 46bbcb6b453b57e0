#pragma once
// The toolbar dialog of View > Toolbars...: show or hide each toolbar, make a new one, tooltips,
// large buttons, the cool look, and reset to the default layout; "Customize..." leaves it for
// the Options sheet. The choices take effect on OK (and on Customize, before the sheet opens).

#include "workspace/frame/toolbarlayout.h"

#include <QDialog>

namespace tickora {

class ToolbarsPage;
class MainWindow;

class ToolbarDialog : public QDialog
{
    Q_OBJECT
public:
    // The result of leaving with "Customize...".
    static constexpr int Customize = 20584;

    explicit ToolbarDialog(MainWindow &frame);

    void accept() override;

private:
    MainWindow &frame;
    ToolbarLayout layout;
    ToolbarsPage *page;
};

} // namespace tickora
