#pragma once
// ConfigTextPage: the Options sheet's "Configurable Text" tab: the names of the days and
// months, renamed in place in their lists, and the two meridiem texts, which the ticker uses
// for dates and times shown in headlines.

#include "workspace/pages/pageengine.h"

#include <array>
#include <string>
#include <vector>

class QTreeWidget;

namespace tickora {

class Application;

class ConfigTextPage : public PageEngine
{
    Q_OBJECT
public:
    explicit ConfigTextPage(const PageContext &context, QWidget *parent = nullptr);

    // The application's names -> the controls.
    void Load(const Application &app);
    // The controls -> the application's names (the sheet's OK).
    bool Store(Application &app);

    QTreeWidget *Days() const { return days; }
    QTreeWidget *Months() const { return months; }

private:
    QTreeWidget *MakeList(int id, const char *numberColumn);
    static void Fill(QTreeWidget *list, const std::vector<std::string> &names);
    static void TakeNames(const QTreeWidget *list, std::vector<std::string> &names);

    QTreeWidget *days;
    QTreeWidget *months;
    std::vector<std::string> dayNames;
    std::vector<std::string> monthNames;
};

} // namespace tickora
