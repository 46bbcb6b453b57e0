#pragma once
// AboutDialog: the "About Tickora" box of Help > About: the product picture, the product's name,
// version, build, description and notice lines, and OK.

#include <QDialog>

namespace tickora {

class Application;
class HelpSystem;

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(const Application &app, HelpSystem &help, QWidget *parent = nullptr);

    int exec() override;

private:
    HelpSystem &help;
};

} // namespace tickora
