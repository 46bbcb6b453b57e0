#pragma once
// Tooltips for a dialog's controls from the help strings: hovering a control whose object name
// is its id shows the title of its help string, puts the description in the status line and,
// unless help is locked, its topic in the Info/Preview window (the passive help request).

#include <QObject>

#include <initializer_list>

class QWidget;

namespace tickora {

class HelpSystem;

class DialogHelp : public QObject
{
    Q_OBJECT
public:
    DialogHelp(HelpSystem &help, QObject *parent);
    void Watch(std::initializer_list<QWidget *> controls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HelpSystem &help;
};

} // namespace tickora
