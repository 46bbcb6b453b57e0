#pragma once
// ContextHelp: the help a user asks for by pointing. Shift+F1 makes the next click (or chosen
// command) show the help of what it names instead of acting; F1 on a highlighted menu item
// explains its command; a toolbar button shows its tooltip and its status-line text. It
// watches the application's events once installed.

#include <QObject>

#include <functional>

namespace tickora {

class HelpSystem;

class ContextHelp : public QObject
{
    Q_OBJECT
public:
    // `showTooltips` says whether the toolbar buttons show tooltips (the status line always
    // explains them).
    ContextHelp(HelpSystem &help, std::function<bool()> showTooltips, QObject *parent);

    // Shift+F1: the pointer asks what the next click names.
    void Enter();
    // A command chosen in context-help mode shows its help instead of running: true when it
    // was taken so.
    bool TakeCommand(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Leave();
    bool HandleClick(QObject *watched);
    bool HandleMenuHelpKey(QObject *watched, QEvent *event);
    bool HandleButton(QObject *watched, QEvent *event);

    HelpSystem &help;
    std::function<bool()> showTooltips;
    bool active = false;
    bool swallowRelease = false;
};

} // namespace tickora
