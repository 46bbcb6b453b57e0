/*
 * Carries out the File commands for one Document, asking the user through Platform and reporting
 * each change through the changed callback. Commands that close or replace the project first have
 * the application commit its pages. They then go through SaveModified, which runs beforeReplace
 * and, for a modified project, asks Yes/No/Cancel, where Yes saves in place. Open keeps a user's
 * cancel apart from a failed load, so that a recent entry is dropped only when it really fails to
 * open. The recent list is held in memory with the most recent first. It is read from settings
 * once at construction and written back in full after each change.
 */
#include "workspace/frame/documentflows.h"

#include "content/application.h"
#include "content/document.h"
#include "core/platform.h"
#include "core/settingsstore.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

#include <QFileInfo>

#include <algorithm>

namespace tickora {

namespace {

constexpr int kRecentCount = 6;
const char *kFileFilter = "Tickora Project Files (*.tkr)|*.tkr|All Files (*.*)|*.*||";
const char *kNewFileName = "TickoraProject";

std::string FileTitle(const std::string &path)
{
    // Keeps only the file name, so "/p/a.tkr" gives "a.tkr"; a project with no path gets the
    // new-file name.
    return path.empty() ? std::string(kNewFileName)
                        : FromQString(QFileInfo(ToQString(path)).fileName());
}

} // namespace

DocumentFlows::DocumentFlows(Document &doc, Application &app, Platform &platform,
                             std::string productName)
    : doc(doc), app(app), platform(platform), productName(std::move(productName))
{
    // Reads keys File1 to File6; missing or empty values are skipped, so the list may be shorter
    // than six but has no gaps.
    for (int i = 1; i <= kRecentCount; ++i) {
        auto value = app.Settings().GetString("Recent File List", "File" + std::to_string(i));
        if (value && !value->empty())
            recentFiles.push_back(*value);
    }
}

std::string DocumentFlows::Title() const
{
    return FileTitle(doc.PathName()) + "[*] - " + productName;
}

void DocumentFlows::Changed()
{
    if (changed)
        changed();
}

void DocumentFlows::AddRecentFile(const std::string &path)
{
    // Entries are compared by absolute path, so a relative and an absolute spelling of one file
    // count as the same file; the match is removed before the path is put back at the head, e.g.
    // [A,B,C] plus B gives [B,A,C].
    const QString wanted = QFileInfo(ToQString(path)).absoluteFilePath();
    for (auto it = recentFiles.begin(); it != recentFiles.end();) {
        if (QFileInfo(ToQString(*it)).absoluteFilePath() == wanted)
            it = recentFiles.erase(it);
        else
            ++it;
    }
    recentFiles.insert(recentFiles.begin(), FromQString(wanted));
    // Holds the list at six entries; a seventh falls off the end.
    if (recentFiles.size() > kRecentCount)
        recentFiles.resize(kRecentCount);
    SaveRecentFiles();
    Changed();
}

void DocumentFlows::SaveRecentFiles()
{
    // Writes all six keys and leaves unused slots empty, so entries left over from a longer
    // earlier list are cleared.
    for (int i = 0; i < kRecentCount; ++i) {
        app.Settings().SetString("Recent File List", "File" + std::to_string(i + 1),
                                 i < static_cast<int>(recentFiles.size()) ? recentFiles[i] : "");
    }
}

bool DocumentFlows::SaveModified()
{
    // Runs even when the project is unmodified and no question is asked.
    if (beforeReplace)
        beforeReplace();
    if (!doc.IsModified())
        return true;
    const std::string prompt = FormatString(kMsgAskToSave, FileTitle(doc.PathName()));
    switch (platform.MessageBox(prompt, MsgButtons::YesNoCancel, MsgIcon::Warning)) {
    case MsgResult::Yes:
        return FileSave();
    case MsgResult::No:
        return true;
    // Cancel, or any other answer, keeps the current project.
    default:
        return false;
    }
}

bool DocumentFlows::PrepareToClose()
{
    return app.CommitPages() && SaveModified();
}

bool DocumentFlows::FileNew()
{
    if (!app.CommitPages() || !SaveModified())
        return false;
    const bool ok = doc.OnNewDocument();
    Changed();
    return ok;
}

bool DocumentFlows::FileOpen()
{
    if (!app.CommitPages())
        return false;
    std::string path;
    FileDialogRequest request;
    request.defaultExtension = "tkr";
    request.filter = kFileFilter;
    if (!platform.OpenFileDialog(path, request))
        return false;
    return OpenDocumentFile(path);
}

bool DocumentFlows::OpenDocumentFile(const std::string &path)
{
    return Open(path) == OpenResult::Opened;
}

DocumentFlows::OpenResult DocumentFlows::Open(const std::string &path)
{
    // Stopped tells a user's cancel apart from a failed load, so OpenRecentFile keeps the entry.
    if (!SaveModified())
        return OpenResult::Stopped;
    std::string error;
    const bool ok = doc.OnOpenDocument(path, &error);
    if (ok)
        AddRecentFile(path);
    else
        platform.MessageBox(OpenFailureText(path, error), MsgButtons::Ok, MsgIcon::Warning);
    // Called on success and on failure alike.
    Changed();
    return ok ? OpenResult::Opened : OpenResult::Failed;
}

std::string DocumentFlows::OpenFailureText(const std::string &path, const std::string &error)
{
    // With an empty error, "/p/x.tkr" is followed by a newline and the stock open-failed text.
    return path + "\n" + (error.empty() ? LoadString(kMsgOpenFailed) : error);
}

bool DocumentFlows::OpenRecent(int index)
{
    // An out-of-range index returns before the pages commit.
    if (index < 0 || index >= static_cast<int>(recentFiles.size()))
        return false;
    return OpenRecentFile(recentFiles[static_cast<std::size_t>(index)]);
}

bool DocumentFlows::OpenRecentFile(const std::string &path)
{
    if (!app.CommitPages())
        return false;
    // Copied: `path` may be one of the entries, and opening reorders them.
    const std::string file = path; // NOLINT(performance-unnecessary-copy-initialization)
    const OpenResult result = Open(file);
    // Only a failed load removes the entry; Stopped leaves the list as it was.
    if (result == OpenResult::Failed) {
        const auto gone = std::remove(recentFiles.begin(), recentFiles.end(), file);
        if (gone != recentFiles.end()) {
            recentFiles.erase(gone, recentFiles.end());
            SaveRecentFiles();
            Changed();
        }
    }
    return result == OpenResult::Opened;
}

bool DocumentFlows::OpenDropped(const std::string &path)
{
    return app.CommitPages() && OpenDocumentFile(path);
}

bool DocumentFlows::FileSave()
{
    // An untitled project goes through the Save As dialog.
    if (doc.PathName().empty())
        return FileSaveAs();
    std::string error;
    if (doc.OnSaveDocument(doc.PathName(), &error)) {
        Changed();
        return true;
    }
    // A page that refused its value has already said why.
    if (app.pagesValid)
        ReportFailure(error);
    return false;
}

bool DocumentFlows::FileSaveAs()
{
    // An untitled project is offered "TickoraProject.tkr" as its name.
    std::string path = doc.PathName().empty() ? std::string(kNewFileName) + ".tkr" : doc.PathName();
    FileDialogRequest request;
    request.defaultExtension = "tkr";
    request.filter = kFileFilter;
    if (!platform.SaveFileDialog(path, request))
        return false;
    std::string error;
    if (!doc.OnSaveDocument(path, &error)) {
        if (app.pagesValid)
            ReportFailure(error);
        return false;
    }
    // The path changes only after a successful save; AddRecentFile then calls Changed, which
    // updates the title.
    doc.SetPathName(path);
    AddRecentFile(path);
    return true;
}

void DocumentFlows::ReportFailure(const std::string &error)
{
    platform.MessageBox(error.empty() ? LoadString(kMsgOpenFailed) : error, MsgButtons::Ok,
                        MsgIcon::Warning);
}

} // namespace tickora
