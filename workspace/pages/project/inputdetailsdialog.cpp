#include "workspace/pages/project/inputdetailsdialog.h"

#include "content/application.h"
#include "content/document.h"
#include "resources/ids/inputdetailsids.h"
#include "resources/ids/windowids.h"
#include "workspace/help/helpsystem.h"
#include "workspace/pages/pageengine.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tickora {

namespace {
// The arrows step the interval up to this; any whole number that is not negative may be typed.
constexpr long long kSpinMax = 20000;
} // namespace

InputDetailsDialog::InputDetailsDialog(const PageContext &context, QWidget *parent)
    : QDialog(parent), ctx(context)
{
    setWindowTitle(QStringLiteral("Input Details"));
    form = new PageEngine(ctx, this);
    form->Add({0, ControlKind::Label, "What file you would like the parameters read from?"});
    form->Add(PageControl{kInputDetailsFile, ControlKind::Edit});
    form->Add(
        {0, ControlKind::Label, "How often would you like the parameters read from the file?"});
    form->Add(PageControl{kInputDetailsInterval, ControlKind::IntEdit}.NonNegative(0, kSpinMax));
    form->Add({0, ControlKind::Label, "Would you like to generate the input file now?"});
    form->Add(
        PageControl{kInputDetailsGenerate, ControlKind::Button}.OnClick([this] { OnGenerate(); }));
    form->Build();

    // Each question stands above its answer; the Generate button beside its question.
    QGridLayout *grid = form->Grid();
    const auto place = [grid](QWidget *w, int row, int column, int columnSpan,
                              Qt::Alignment align = {}) {
        grid->removeWidget(w);
        grid->addWidget(w, row, column, 1, columnSpan, align);
    };
    place(form->LabelFor(kInputDetailsFile), 0, 0, 2);
    place(form->Control(kInputDetailsFile), 1, 0, 2);
    place(form->LabelFor(kInputDetailsInterval), 2, 0, 2);
    place(form->Control(kInputDetailsInterval), 3, 0, 1, Qt::AlignLeft);
    place(form->LabelFor(kInputDetailsGenerate), 4, 0, 1);
    place(form->Control(kInputDetailsGenerate), 4, 1, 1, Qt::AlignRight);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);
    grid->setColumnStretch(1, 0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The icon stands for the caption; the Generate button does not take the Enter key from OK.
    auto *generate = static_cast<QPushButton *>(form->Control(kInputDetailsGenerate));
    generate->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    generate->setAutoDefault(false);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(kButtonOk));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(kButtonCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &InputDetailsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &InputDetailsDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form);
    layout->addWidget(buttons);
}

int InputDetailsDialog::exec()
{
    form->Member(kInputDetailsFile) = inputFile;
    form->Member(kInputDetailsInterval) = static_cast<long long>(reloadInterval);
    form->UpdateData(false);
    ctx.help.ShowHelpForId(kInputDetailsDialog, nullptr, true);
    return QDialog::exec();
}

void InputDetailsDialog::accept()
{
    if (TakeValues())
        QDialog::accept();
}

bool InputDetailsDialog::TakeValues()
{
    // An untouched name keeps its bytes exactly, whatever their encoding.
    if (!form->UpdateData(true))
        return false;
    inputFile = form->Value<std::string>(kInputDetailsFile);
    reloadInterval = static_cast<std::int32_t>(form->Value<long long>(kInputDetailsInterval));
    return true;
}

void InputDetailsDialog::OnGenerate()
{
    if (!TakeValues())
        return;
    // The file holds the values the project holds. The open pages are not asked first: a value
    // they would refuse (on the page behind this dialog, out of the user's reach while it is
    // open) must not stop the file being written.
    // The name picked in the save dialog is not taken into the dialog.
    std::string path = inputFile;
    ctx.doc.SaveInputFile(path, true);
}

} // namespace tickora
