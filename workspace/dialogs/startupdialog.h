#pragma once
// StartupDialog: "New/Open Project", offered when the designer starts without a project file:
// keep the blank project, or open one of the recent projects or look for another with
// "More Files...".

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace tickora {

class HelpSystem;

class StartupDialog : public QDialog
{
    Q_OBJECT
public:
    enum Choice { Blank = 0, Open = 1 };

    StartupDialog(const std::vector<std::string> &recentFiles, HelpSystem &help,
                  QWidget *parent = nullptr);

    int exec() override;
    void accept() override;

    // The result: the choice and the selected row (0 is "More Files...", then the recent
    // files); `selected` is that row's text.
    int choice = Blank;
    int selectedRow = 0;
    std::string selected;
    bool MoreFiles() const { return selectedRow == 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TakeChoice();

    HelpSystem &help;
    QRadioButton *blank;
    QRadioButton *open;
    QListWidget *list;
};

} // namespace tickora
