#include "workspace/dialogs/folderdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace tickora {

namespace {
QLineEdit *NameBox(const QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}
} // namespace

FolderDialog::FolderDialog(QWidget *parent, const QString &title, const QString &start)
    : QFileDialog(parent, title, start)
{
    setObjectName(QStringLiteral("folderdialog"));
    // The platform's own chooser would not let a new name through; this one is the same on
    // every desktop.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    if (QLineEdit *name = NameBox(*this)) {
        // Queued: the dialog sets its button on the same signal, and this has to come after.
        connect(name, &QLineEdit::textChanged, this, &FolderDialog::EnableChooseForNewName,
                Qt::QueuedConnection);
    }
}

QString FolderDialog::NewFolderTyped() const
{
    const QLineEdit *name = NameBox(*this);
    const QString typed = name ? name->text().trimmed() : QString();
    if (typed.isEmpty())
        return {};
    const QString path = QDir::cleanPath(directory().absoluteFilePath(typed));
    return QFileInfo::exists(path) ? QString() : path;
}

void FolderDialog::EnableChooseForNewName()
{
    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *choose = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (choose && !NewFolderTyped().isEmpty())
        choose->setEnabled(true);
}

void FolderDialog::accept()
{
    if (!NewFolderTyped().isEmpty()) {
        // The file dialog's own accept refuses a folder that does not exist yet; the caller asks
        // whether to create it.
        QDialog::accept(); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QFileDialog::accept();
}

QString FolderDialog::Chosen() const
{
    QString typed = NewFolderTyped();
    if (!typed.isEmpty())
        return typed;
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : QDir::cleanPath(files.first());
}

} // namespace tickora
