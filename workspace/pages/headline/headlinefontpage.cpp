/*
 * Builds a property page that binds a headline's font name, size, bold and italic to controls,
 * then moves the Bold and Italic buttons into one row of their own. OnInitialUpdate fills the name
 * combo from the application's shared font-name list before the base update runs. The destructor
 * puts the page's font name at the front of that list when no entry matches it ignoring case, so
 * later pages offer it too.
 */
#include "workspace/pages/headline/headlinefontpage.h"

#include "content/application.h"
#include "content/objectheadline.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/fontpageids.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace tickora {

HeadlineFontPage::HeadlineFontPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kFontPage, parent)
{
    Add({0, ControlKind::Label, "F&ont:"});
    Add(PageControl{kFontName, ControlKind::ComboText}.Bind(Field(&ObjectHeadline::fontName)));
    Add({0, ControlKind::Label, "&Size:"});
    // The list offers the common sizes, while Range keeps a size to 4 through 255.
    Add(PageControl{kFontSize, ControlKind::ComboInt}
            .Items({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                    "36", "48", "72"})
            .Range(4, 255)
            .Bind(Field(&ObjectHeadline::fontSize)));
    Add(PageControl{kFontBold, ControlKind::PushCheck, "&Bold"}.Bind(Field(&ObjectHeadline::bold)));
    Add(PageControl{kFontItalic, ControlKind::PushCheck, "&Italic"}.Bind(
        Field(&ObjectHeadline::italic)));
    Build();

    // Bold and Italic side by side under the size, as on a font toolbar.
    int row, column, rowSpan, columnSpan;
    // Bold's cell, read after Build has placed it, gives the row that the pair then takes across
    // columns 0 and 1.
    grid->getItemPosition(grid->indexOf(Control(kFontBold)), &row, &column, &rowSpan, &columnSpan);
    auto *styles = new QHBoxLayout;
    styles->setContentsMargins(0, 0, 0, 0);
    for (int id : {kFontBold, kFontItalic}) {
        grid->removeWidget(Control(id));
        styles->addWidget(Control(id));
    }
    styles->addStretch(1);
    grid->addLayout(styles, row, 0, 1, 2);
    // The row the Italic button leaves empty takes no height; the free height stays below.
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, r == grid->rowCount() - 1 ? 1 : 0);
}

void HeadlineFontPage::OnInitialUpdate()
{
    auto *combo = static_cast<QComboBox *>(Control(kFontName));
    // Empty names in the shared list are skipped; the items are added before the base update runs.
    for (const std::string &name : ctx.app.fontNames) {
        if (!name.empty())
            combo->addItem(ToQString(name));
    }
    static_cast<QToolButton *>(Control(kFontBold))
        ->setIcon(QIcon(QStringLiteral(":/icons/bold.svg")));
    static_cast<QToolButton *>(Control(kFontItalic))
        ->setIcon(QIcon(QStringLiteral(":/icons/italic.svg")));
    PropertyPage::OnInitialUpdate();
}

HeadlineFontPage::~HeadlineFontPage()
{
    // A page that was never initialized, or whose name is empty, leaves the list as it is.
    const std::string name = Value<std::string>(kFontName);
    if (!Initialized() || name.empty())
        return;
    auto &list = ctx.app.fontNames;
    const QString typed = ToQString(name);
    // Names are compared as QStrings ignoring case, so "Arial" matches "arial"; a new name goes
    // first, so a list {Verdana} with Tahoma typed becomes {Tahoma, Verdana}.
    for (const std::string &known : list) {
        if (ToQString(known).compare(typed, Qt::CaseInsensitive) == 0)
            return;
    }
    list.insert(list.begin(), name);
}

} // namespace tickora
