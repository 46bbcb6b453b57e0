// The document's preview operations: writing the preview page and its files into
// the Preview folder and showing it inside the designer or in the external browser.
#include "content/document.h"

#include "content/application.h"
#include "core/infowindow.h"
#include "core/platform.h"
#include "core/replacefile.h"
#include "core/textsink.h"
#include "publish/previewfiles.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

namespace tickora {

namespace {
constexpr int kPreviewForm = 1;
} // namespace

bool Document::PreviewFolderReady(const std::string &folder)
{
    std::string reason;
    if (EnsurePreviewFolder(folder, GetPlatform().ProgramFolder(), &reason))
        return true;
    // Nothing would show otherwise: the folder now lives in the user's cache, where a full disk
    // or a folder left by another user is the user's to mend.
    GetPlatform().MessageBox(FormatString(kMsgPreviewFolderFailed, folder, ReasonSentence(reason)),
                             MsgButtons::Ok, MsgIcon::Error);
    return false;
}

bool Document::AppletFilesInstalled()
{
    const std::vector<std::string> missing = MissingAppletFiles();
    if (missing.empty())
        return true;
    std::string names;
    for (const std::string &file : missing)
        names += "\n" + file;
    GetPlatform().MessageBox(FormatString(kMsgAppletFilesMissing, names), MsgButtons::Ok,
                             MsgIcon::Warning);
    return false;
}

bool Document::WritePreview(const std::string &folder, std::string &page)
{
    page = App().PreviewPagePath();
    if (!SaveHtml(page, false, true))
        return false;
    if (CopyPreviewFiles(folder))
        return true;
    GetPlatform().MessageBox(LoadString(kMsgPreviewCopyFailed), MsgButtons::Ok, MsgIcon::Error);
    return false;
}

void Document::PreviewPage()
{
    Application &app = App();
    const std::string folder = app.PreviewFolder();
    if (!PreviewFolderReady(folder))
        return;
    app.CommitPages();
    if (!AppletFilesInstalled())
        return;
    std::string page;
    if (!WritePreview(folder, page))
        return;
    // Forgotten so that the next help request is not taken for the page already shown.
    app.lastHelpTopic.clear();
    app.lastHelpAnchor.clear();
    if (app.infoWindow && app.infoWindow->BrowserAvailable()) {
        app.infoWindow->Navigate(page);
        app.helpLocked = true;
    } else {
        app.OpenInBrowser(page);
    }
}

void Document::ExternalPreview()
{
    Application &app = App();
    app.CommitPages();
    const std::string folder = app.PreviewFolder();
    if (!PreviewFolderReady(folder) || !AppletFilesInstalled())
        return;
    std::string page;
    if (!WritePreview(folder, page))
        return;
    app.OpenInBrowser(page);
}

bool Document::RefreshPreviewFiles(const std::function<void()> &built)
{
    Application &app = App();
    const std::string folder = app.PreviewFolder();
    std::vector<std::string> resources;
    GetResourceList(resources);
    std::string error;
    const bool written = EnsurePreviewFolder(folder, GetPlatform().ProgramFolder())
        && ReplaceFileWith(
                             app.PreviewPagePath(),
                             [this](TextSink &out) { WritePage(kPreviewForm, out); }, error);
    // The page and its list of files are built from what the nodes hold now.
    if (built)
        built();
    if (!written)
        return false;
    // A file that went missing is left out rather than asked about while the user edits: the
    // page reloads with what there is, and the next explicit preview asks.
    tickora::CopyPreviewFiles(GetPlatform(), resources, folder, PreviewCopyMode::Quiet);
    return true;
}

bool Document::CopyPreviewFiles(const std::string &folder)
{
    std::vector<std::string> resources;
    GetResourceList(resources);
    return tickora::CopyPreviewFiles(GetPlatform(), resources, folder);
}

} // namespace tickora
