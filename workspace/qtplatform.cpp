/*
 * Implements the Platform services with Qt widgets and services. These are message boxes, file and
 * folder dialogs, text and node data on the clipboard, opening addresses, starting detached
 * programs, pumping events and the Actions and Resources dialogs. Dialogs are parented to
 * `window`, or to the active modal dialog when one is open, so they stack over whatever asked for
 * them. Node data travels as two MIME formats, the raw bytes and a decimal kind code. PutNode,
 * NodeKindOf and NodeBytesOf serve both the clipboard and drag and drop.
 */
#include "workspace/qtplatform.h"

#include "content/application.h"
#include "core/pathutils.h"
#include "qtplatform/textcodec.h"
#include "workspace/dialogs/actionsdialog.h"
#include "workspace/dialogs/folderdialog.h"
#include "workspace/dialogs/resourcesdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

namespace tickora {

// Both formats must be present for NodeKindOf to accept a payload. ClipboardHasNodeBytes looks
// only at the bytes format.
const char *const QtPlatform::kNodeMimeType = "application/x-tickora-object";
const char *const QtPlatform::kNodeKindMimeType = "application/x-tickora-object-kind";

MsgResult QtPlatform::MessageBox(const std::string &text, MsgButtons buttons, MsgIcon icon)
{
    // With no window set, the box has no parent.
    QMessageBox box(window);
    box.setWindowTitle(QStringLiteral("Tickora"));
    box.setText(ToQString(text));
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    using B = QMessageBox::StandardButton;
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(B::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(B::Ok | B::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(B::Yes | B::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(B::Yes | B::No | B::Cancel);
        break;
    case MsgButtons::RetryCancel:
        box.setStandardButtons(B::Retry | B::Cancel);
        break;
    case MsgButtons::AbortRetryIgnore:
        box.setStandardButtons(B::Abort | B::Retry | B::Ignore);
        break;
    }
    // exec() returns the clicked standard button. Cancel and closing the box are not in the list
    // and fall through to default.
    switch (box.exec()) {
    case B::Ok:
        return MsgResult::Ok;
    case B::Yes:
        return MsgResult::Yes;
    case B::No:
        return MsgResult::No;
    case B::Retry:
        return MsgResult::Retry;
    case B::Abort:
        return MsgResult::Abort;
    case B::Ignore:
        return MsgResult::Ignore;
    // Reached for Cancel and for a box closed without a button. Closing maps, for example, YesNo
    // to No and OkCancel to Cancel.
    default:
        break;
    }
    // Closing the box counts as its escape button.
    return buttons == MsgButtons::Ok              ? MsgResult::Ok
        : buttons == MsgButtons::YesNo            ? MsgResult::No
        : buttons == MsgButtons::AbortRetryIgnore ? MsgResult::Abort
                                                  : MsgResult::Cancel;
}

QString QtPlatform::ConvertFilter(const std::string &filter)
{
    // Example: "Name (*.a)|*.a|All Files (*.*)|*.*||" splits into "Name (*.a)", "*.a", "All Files
    // (*.*)", "*.*", "" and "". The result is "Name (*.a);;All Files (*)".
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList out;
    // Entries are read as name/pattern pairs. An odd part left over at the end is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // An empty name is the "||" that ends the filter. Anything after it is dropped.
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        // Qt separates several patterns with spaces: "*.htm;*.html" becomes "*.htm *.html".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt's form for "all files" is the bare "*".
        patterns.replace(QLatin1String("*.*"), QLatin1String("*"));
        QString name = parts[i];
        // Drops the name's own " (patterns)" part, because the pattern list is appended again
        // below. Without this the patterns would show twice.
        const int paren = name.indexOf(QLatin1String(" ("));
        if (paren >= 0)
            name = name.left(paren);
        out << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return out.join(QLatin1String(";;"));
}

bool QtPlatform::SaveFileDialog(std::string &path, const FileDialogRequest &request)
{
    QFileDialog dialog(window, ToQString(request.title), QString(), ConvertFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one.
    dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (!request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!path.empty()) {
        // The dialog opens in the suggested file's folder or, where that folder is gone (a
        // page published on another machine), in the nearest one that is still there: given a
        // missing folder, the dialog would offer the path as a name relative to the current
        // folder and save somewhere else entirely.
        const QFileInfo info(QDir::fromNativeSeparators(ToQString(path)));
        QString folder = info.absolutePath();
        // Climbs one parent at a time while the folder is missing. It stops at the root, whose
        // path() equals itself. Example: with /a/b gone, "/a/b/c/page.htm" starts at /a/b/c and
        // moves to /a/b, then to /a.
        while (!QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder)
            folder = QFileInfo(folder).path();
        // If even the root is missing, the dialog keeps its default folder.
        if (QFileInfo(folder).isDir())
            dialog.setDirectory(folder);
        // Only the name is preselected, so it lands in whichever folder was set above.
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // The caller's path is replaced only on acceptance, with native separators. On cancel it stays
    // as passed.
    path = FromQString(QDir::toNativeSeparators(dialog.selectedFiles().first()));
    return true;
}

bool QtPlatform::OpenFileDialog(std::string &path, const FileDialogRequest &request)
{
    QFileDialog dialog(window, ToQString(request.title), QString(), ConvertFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (!path.empty()) {
        const QFileInfo info(ToQString(path));
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = FromQString(QDir::toNativeSeparators(dialog.selectedFiles().first()));
    return true;
}

std::optional<std::string> QtPlatform::BrowseForFolder(const std::string &title,
                                                       const std::string &initial)
{
    // Over the dialog that asked for it (Resources), else over the main window.
    QWidget *parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                        : window;
    // FolderDialog is the program's own dialog. An accepted dialog with no chosen folder still
    // counts as nothing chosen.
    FolderDialog dialog(parent, ToQString(title), ToQString(initial));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString folder = dialog.Chosen();
    if (folder.isEmpty())
        return std::nullopt;
    return FromQString(QDir::toNativeSeparators(folder));
}

bool QtPlatform::SetClipboardText(const std::string &text)
{
    // The clipboard can be absent, for example before a QGuiApplication exists. Each clipboard
    // method here checks for that.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(ToQString(text));
    return true;
}

void QtPlatform::PutNode(QMimeData &data, const std::vector<std::uint8_t> &bytes, std::int32_t kind)
{
    // The bytes go in unchanged under the node format.
    data.setData(QString::fromLatin1(kNodeMimeType),
                 QByteArray(reinterpret_cast<const char *>(bytes.data()),
                            static_cast<qsizetype>(bytes.size())));
    // The kind travels as decimal text, for example 12 becomes "12".
    data.setData(QString::fromLatin1(kNodeKindMimeType), QByteArray::number(kind));
}

std::optional<std::int32_t> QtPlatform::NodeKindOf(const QMimeData &data)
{
    if (!data.hasFormat(QString::fromLatin1(kNodeMimeType))
        || !data.hasFormat(QString::fromLatin1(kNodeKindMimeType)))
        return std::nullopt;
    // Another program's data: anything but a plain kind code counts as no kind.
    const QByteArray text = data.data(QString::fromLatin1(kNodeKindMimeType));
    bool ok = false;
    // Text longer than ten characters is never parsed, so a long foreign payload cannot overflow.
    // Example: "12" gives 12; "abc", "0" and "-3" give no kind.
    const int kind = text.size() <= 10 ? text.toInt(&ok) : 0;
    if (!ok || kind <= 0)
        return std::nullopt;
    return kind;
}

std::vector<std::uint8_t> QtPlatform::NodeBytesOf(const QMimeData &data)
{
    const QByteArray bytes = data.data(QString::fromLatin1(kNodeMimeType));
    // A missing format yields an empty array, and so an empty vector.
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool QtPlatform::SetClipboardNodeBytes(const std::vector<std::uint8_t> &bytes, std::int32_t kind)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    // The clipboard takes ownership of the QMimeData once it is set.
    auto *data = new QMimeData;
    PutNode(*data, bytes, kind);
    clipboard->setMimeData(data);
    return true;
}

bool QtPlatform::ClipboardHasNodeBytes()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    // Only the bytes format is checked. The kind may still be missing, which ClipboardNodeKind
    // reports as no kind.
    return data && data->hasFormat(QString::fromLatin1(kNodeMimeType));
}

std::optional<std::vector<std::uint8_t>> QtPlatform::ClipboardNodeBytes()
{
    // The check above guarantees that the clipboard and its data exist for the line below.
    if (!ClipboardHasNodeBytes())
        return std::nullopt;
    return NodeBytesOf(*QGuiApplication::clipboard()->mimeData());
}

std::optional<std::int32_t> QtPlatform::ClipboardNodeKind()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    return data ? NodeKindOf(*data) : std::nullopt;
}

bool QtPlatform::OpenUrl(const std::string &address)
{
    const QString text = ToQString(address);
    // Anything with a scheme, or a mail address, goes to the desktop handler as it is. Everything
    // else is treated as a local file path.
    if (text.contains(QLatin1String("://")) || text.startsWith(QLatin1String("mailto:")))
        return QDesktopServices::openUrl(QUrl(text));
    // A help page may come with "#anchor", which is not part of the file's name.
    const int hash = text.lastIndexOf(QLatin1Char('#'));
    // The '#' is split off only when the whole text is not itself an existing file. Example:
    // "help/index.htm#top" opens "help/index.htm" with fragment "top".
    const QString path = hash >= 0 && !QFileInfo::exists(text) ? text.left(hash) : text;
    QUrl url = QUrl::fromLocalFile(path);
    // A shorter path means an anchor was split off, and the anchor becomes the URL's fragment.
    if (path.size() != text.size())
        url.setFragment(text.mid(path.size() + 1));
    return QDesktopServices::openUrl(url);
}

bool QtPlatform::StartProcess(const std::string &program, const std::vector<std::string> &args,
                              const EnvironmentChanges &environment)
{
    QStringList list;
    for (const std::string &a : args)
        list << ToQString(a);
    // Started directly, never through a shell: nothing in the program or its arguments is
    // split or interpreted. Environment changes reach the started program only.
    QProcess process;
    process.setProgram(ToQString(program));
    process.setArguments(list);
    if (!environment.empty()) {
        // The changes are applied over a copy of this process's environment. Names that already
        // exist are overwritten.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] : environment)
            env.insert(ToQString(name), ToQString(value));
        process.setProcessEnvironment(env);
    }
    // The started program outlives this QProcess object. The result only says whether it could be
    // started.
    return process.startDetached();
}

void QtPlatform::PumpMessages()
{
    // Handles the events already waiting and returns without blocking.
    QCoreApplication::processEvents();
}

std::string QtPlatform::ProgramFolder()
{
    return InstalledProgramFolder();
}

int QtPlatform::ChooseActionKind(const std::vector<ActionKind> &kinds)
{
    ActionsDialog dialog(kinds, window);
    // A cancelled dialog gives 0 as "no kind".
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    return dialog.SelectedKind();
}

} // namespace tickora

namespace tickora {

void QtPlatform::ShowResourcesDialog(Document &doc, const std::string &pageText)
{
    // Over the dialog that asked for it (Publish), else over the main window.
    QWidget *parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                        : window;
    // Runs modally. The help system may be null, in which case the dialog shows no tooltips.
    ResourcesDialog dialog(doc, *this, help, pageText, parent);
    dialog.exec();
}

} // namespace tickora
