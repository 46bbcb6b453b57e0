#pragma once
// The toolbar dialog of View > Toolbars...: show or hide each toolbar, tooltips, large buttons,
// the cool look, and reset to the default layout.

#include <QDialog>

class QCheckBox;
class QListWidget;

namespace tickora {

class ZelFrameMain;

class ToolbarDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ToolbarDialog(ZelFrameMain &frame);

    void accept() override;

private:
    void Load();

    ZelFrameMain &frame;
    QListWidget *bars;
    QCheckBox *tooltips;
    QCheckBox *coolLook;
    QCheckBox *largeButtons;
};

} // namespace tickora
