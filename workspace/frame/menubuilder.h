#pragma once
// MenuBuilder: the window's commands as actions (caption, toolbar image, keys, status tip) and
// the menu bar that offers them, with the File menu's list of recent files. Every action runs
// its command through the function the window gives, so the command router decides.

#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace tickora {

class MenuBuilder : public QObject
{
    Q_OBJECT
public:
    MenuBuilder(QMainWindow &window, std::function<void(int id)> run);

    // One action per command, added to the window so its keys work anywhere in it.
    void CreateActions();
    // The menu bar; `aboutToShow` and `hidden` are called as any menu opens and closes.
    void CreateMenus(const std::function<void()> &aboutToShow, const std::function<void()> &hidden);
    // The File menu's numbered recent files, or its disabled "Recent File" item when none.
    void RebuildRecentMenu(const std::vector<std::string> &recentFiles);

    QAction *Action(int id) const;
    const std::map<int, QAction *> &Actions() const { return actions; }

private:
    QMenu *AddMenu(const QString &title, const std::vector<int> &ids);

    QMainWindow &window;
    std::function<void(int)> run;
    std::map<int, QAction *> actions;
    std::vector<QMenu *> menus;
    QMenu *fileMenu = nullptr;
    QAction *recentAnchor = nullptr;
    std::vector<QAction *> recentActions;
};

} // namespace tickora
