/*
 * Edits the day and month names and the two meridiem texts. The base page builds the meridiem
 * label and edits; the constructor then moves them below two two-column lists (name and 1-based
 * number). Load copies the application's names into the page's vectors and fills the lists. Each
 * list keeps every row's last non-empty name in kAcceptedRole, so an edit can't empty it. Store
 * reads the edits first, writes back only the names that changed, and then copies the vectors into
 * the application, so it must follow Load.
 */
#include "workspace/dialogs/options/configtextpage.h"

#include "content/application.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/configtextpageids.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace tickora {

namespace {
// The last name the row accepted, which an edit that empties it returns to.
constexpr int kAcceptedRole = Qt::UserRole;
} // namespace

ConfigTextPage::ConfigTextPage(const PageContext &context, QWidget *parent)
    : PageEngine(context, parent)
{
    setObjectName(QString::number(kConfigTextPage));
    Add({0, ControlKind::Label,
         "You can change the name of the meridiem (meridian) used when displaying time in 12 "
         "hour format."});
    Add({0, ControlKind::Label, "A.M. (ante meridiem)"});
    Add(PageControl{kConfigTextAm, ControlKind::Edit});
    Add({0, ControlKind::Label, "P.M. (post meridiem)"});
    Add(PageControl{kConfigTextPm, ControlKind::Edit});
    Build();

    // Each list is named after its id, and so is its viewport, so either one can be found by the
    // same number.
    days = MakeList(kConfigTextDays, "Day");
    months = MakeList(kConfigTextMonths, "Month");
    auto *dayHint = new QLabel(
        QStringLiteral("To change the names of the days, click the name of the day twice."), this);
    auto *monthHint = new QLabel(
        QStringLiteral("To change the names of the months, click on the month name twice."), this);
    for (QLabel *hint : {dayHint, monthHint})
        hint->setWordWrap(true);

    // The two lists side by side above the meridiem texts.
    QGridLayout *g = Grid();
    auto *lists = new QGridLayout;
    lists->addWidget(dayHint, 0, 0);
    lists->addWidget(monthHint, 0, 1);
    lists->addWidget(days, 1, 0);
    lists->addWidget(months, 1, 1);
    // Every item is taken out of the grid. Only the layout wrappers are deleted; the widgets stay
    // alive and are placed again below.
    QList<QLayoutItem *> items;
    while (g->count() > 0)
        items << g->takeAt(0);
    std::vector<QWidget *> widgetsInOrder;
    for (QLayoutItem *item : items) {
        widgetsInOrder.push_back(item->widget());
        delete item;
    }
    // The lists take row 0 across both columns, and only that row stretches, so spare height goes
    // to the lists.
    g->addLayout(lists, 0, 0, 1, 2);
    g->setRowStretch(0, 1);
    // The meridiem explanation, then each edit beside its label.
    g->addWidget(widgetsInOrder[0], 1, 0, 1, 2);
    g->addWidget(widgetsInOrder[1], 2, 0);
    g->addWidget(widgetsInOrder[2], 2, 1);
    g->addWidget(widgetsInOrder[3], 3, 0);
    g->addWidget(widgetsInOrder[4], 3, 1);
    // Rows left over from the base layout get no stretch either, so the meridiem rows keep their
    // natural height.
    for (int r = 1; r < g->rowCount(); ++r)
        g->setRowStretch(r, 0);
    // The cast holds because index 0 is the label added first.
    static_cast<QLabel *>(widgetsInOrder[0])->setWordWrap(true);
}

QTreeWidget *ConfigTextPage::MakeList(int id, const char *numberColumn)
{
    auto *list = new QTreeWidget(this);
    list->setObjectName(QString::number(id));
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Name"), QString::fromLatin1(numberColumn)});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts on a click on the row already selected, or on the edit key, which is the
    // "click twice" the hints describe.
    list->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // With no stretching last section, the fixed widths of 150 and 60 pixels hold.
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, 150);
    list->setColumnWidth(1, 60);
    // Tooltips arrive at the viewport: it answers to the list's id for help.
    list->viewport()->setObjectName(QString::number(id));
    // The filter is installed on both the list and its viewport, so the page sees the events of
    // each.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    // An edit that leaves the name empty is not taken.
    connect(list, &QTreeWidget::itemChanged, this, [](QTreeWidgetItem *item, int column) {
        // Changes in the number column are passed over.
        if (column != 0)
            return;
        // For example, with "Mon" accepted, an edit to "  " is put back to "Mon". That setText
        // raises itemChanged again, and the second pass sees "Mon" and only stores it again.
        if (item->text(0).trimmed().isEmpty())
            item->setText(0, item->data(0, kAcceptedRole).toString());
        else
            item->setData(0, kAcceptedRole, item->text(0));
    });
    return list;
}

void ConfigTextPage::Fill(QTreeWidget *list, const std::vector<std::string> &names)
{
    // Blocking signals keeps the filling below from running the itemChanged handler. Signals are
    // unblocked when this function returns.
    const QSignalBlocker block(list);
    list->clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto *item = new QTreeWidgetItem(list);
        item->setText(0, ToQString(names[i]));
        item->setData(0, kAcceptedRole, item->text(0));
        // Numbers start at 1, so the first name shows "1".
        item->setText(1, QString::number(i + 1));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // On an empty list topLevelItem(0) is null, and nothing ends up current.
    list->setCurrentItem(list->topLevelItem(0));
}

void ConfigTextPage::TakeNames(const QTreeWidget *list, std::vector<std::string> &names)
{
    // The vector's size never changes: extra rows or extra names are skipped.
    for (int i = 0; i < list->topLevelItemCount() && i < static_cast<int>(names.size()); ++i) {
        const QString text = list->topLevelItem(i)->text(0);
        // Untouched names keep their bytes exactly, whatever their encoding.
        if (text != ToQString(names[static_cast<std::size_t>(i)]))
            names[static_cast<std::size_t>(i)] = FromQString(text);
    }
}

void ConfigTextPage::Load(const Application &app)
{
    // Index 0 holds the A.M. text and index 1 the P.M. text.
    Member(kConfigTextAm) = app.meridiemNames[0];
    Member(kConfigTextPm) = app.meridiemNames[1];
    UpdateData(false);
    // These vectors have the application's lengths, which Store's std::copy relies on.
    dayNames.assign(app.dayNames.begin(), app.dayNames.end());
    monthNames.assign(app.monthNames.begin(), app.monthNames.end());
    Fill(days, dayNames);
    Fill(months, monthNames);
}

bool ConfigTextPage::Store(Application &app)
{
    // A refused value returns before anything in the application is written.
    if (!UpdateData(true))
        return false;
    TakeNames(days, dayNames);
    TakeNames(months, monthNames);
    std::copy(dayNames.begin(), dayNames.end(), app.dayNames.begin());
    std::copy(monthNames.begin(), monthNames.end(), app.monthNames.begin());
    app.meridiemNames[0] = Value<std::string>(kConfigTextAm);
    app.meridiemNames[1] = Value<std::string>(kConfigTextPm);
    return true;
}

} // namespace tickora
