#include "workspace/dialogs/resourcesdialog.h"

#include "content/document.h"
#include "core/pathutils.h"
#include "publish/copymonitor.h"
#include "publish/localcopy.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/resourcesdialogids.h"
#include "resources/ids/windowids.h"
#include "workspace/dialogs/copydialog.h"
#include "workspace/dialogs/dialoghelp.h"
#include "workspace/help/helpsystem.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tickora {

namespace {

// The Copy dialog as the copy loop sees it: made when the copy starts, with the Resources
// dialog disabled meanwhile, and gone when it ends.
class CopyDialogMonitor : public CopyMonitor
{
public:
    explicit CopyDialogMonitor(QDialog &owner) : owner(owner) {}
    ~CopyDialogMonitor() override { Close(); }

    void Open(int count) override
    {
        dialog = new CopyDialog(count, &owner);
        // Modal to the Resources dialog, which is disabled meanwhile anyway: window managers
        // keep such a window above the one it belongs to. Shown as a plain window while the
        // folder chooser hands the focus back to the Resources dialog, it stayed behind it, its
        // Cancel out of reach.
        dialog->setWindowModality(Qt::WindowModal);
        owner.setEnabled(false);
        dialog->setEnabled(true);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
    void SetStatus(const std::string &text) override
    {
        if (dialog)
            dialog->SetStatus(ToQString(text));
    }
    void SetPosition(int index) override
    {
        if (dialog)
            dialog->SetPosition(index);
    }
    bool Cancelled() const override { return dialog && dialog->Cancelled(); }
    void Close() override
    {
        owner.setEnabled(true);
        delete dialog;
        dialog = nullptr;
    }

private:
    QDialog &owner;
    CopyDialog *dialog = nullptr;
};

QLabel *Text(const char *text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

ResourcesDialog::ResourcesDialog(Document &doc, Platform &platform, HelpSystem *help,
                                 const std::string &html, QWidget *parent)
    : QDialog(parent), doc(doc), platform(platform)
{
    setObjectName(QString::number(kResourcesDialog));
    setWindowTitle(QStringLiteral("Resources"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text("The project has been successfully created. The HTML code for this "
                           "project is displayed below.",
                           this));
    text = new QPlainTextEdit(this);
    text->setObjectName(QString::number(kResourcesHtml));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Generated lines end with CR LF; the box shows them as plain lines.
    QString shown = ToQString(html);
    shown.remove(QLatin1Char('\r'));
    text->setPlainText(shown);
    layout->addWidget(text, 3);
    layout->addWidget(Text("The following resources are used by this project, which you should "
                           "copy to your server. You can use the Copy Locally... button to copy "
                           "the files to your hard disk before uploading them to your server "
                           "using an FTP program.",
                           this));
    list = new QListWidget(this);
    list->setObjectName(QString::number(kResourcesList));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    std::vector<std::string> resources;
    doc.GetResourceList(resources);
    for (const std::string &path : resources)
        list->addItem(ToQString(path));
    layout->addWidget(list, 2);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *copy = buttons->addButton(QStringLiteral("Copy &Locally..."),
                                           QDialogButtonBox::ActionRole);
    copy->setObjectName(QString::number(kResourcesCopyLocally));
    QPushButton *all = buttons->addButton(QStringLiteral("Select &All"),
                                          QDialogButtonBox::ActionRole);
    all->setObjectName(QString::number(kResourcesSelectAll));
    QPushButton *done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QString::number(kButtonOk));
    done->setDefault(true);
    layout->addWidget(buttons);
    connect(copy, &QPushButton::clicked, this, &ResourcesDialog::CopyLocally);
    connect(all, &QPushButton::clicked, this, &ResourcesDialog::SelectAll);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    SelectAll();
    resize(560, 460);
    if (help) {
        auto *tips = new DialogHelp(*help, this);
        tips->Watch({text, list, copy, all, done});
        help->ShowHelpForId(kResourcesDialog, nullptr, true);
    }
}

void ResourcesDialog::SelectAll()
{
    list->selectAll();
}

void ResourcesDialog::CopyLocally()
{
    // The dialog is disabled while a copy runs, but a click already queued must not start a
    // second copy from inside the first one's event dispatching.
    if (copying)
        return;
    copying = true;
    std::vector<int> rows;
    for (const QListWidgetItem *item : list->selectedItems())
        rows.push_back(list->row(item));
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> files;
    for (int row : rows)
        files.push_back(FromQString(list->item(row)->text()));
    CopyDialogMonitor monitor(*this);
    LocalCopy copy(platform, monitor);
    copy.SetMissingAppletFiles(doc.MissingAppletFiles());
    copy.SetProjectFolder(doc.PathName().empty() ? std::string() : FolderOf(doc.PathName()));
    copy.Run(files, doc.copyFolder);
    copying = false;
}

} // namespace tickora
