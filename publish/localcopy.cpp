/*
 * Runs one Copy Locally pass in a fixed order: it drops missing applet files, sorts the rest into
 * accepted, refused and outside-the-project files, asks about the outside ones, picks the folder
 * and makes it if needed, then copies each accepted file through CopyOne while the CopyMonitor
 * shows progress. Platform supplies the message boxes, the folder picker and event dispatching.
 * One `failed` flag is passed by reference through every step, and any file left uncopied sets it,
 * which decides the closing message and the Outcome. The `running` flag stops a second run from
 * starting during the event pumping inside the copy loop.
 */
#include "publish/localcopy.h"

#include "core/pathutils.h"
#include "core/platform.h"
#include "publish/copymonitor.h"
#include "publish/filecopy.h"
#include "publish/mediafile.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

#include <algorithm>

namespace tickora {

namespace {

// Each file goes on its own line after a leading newline, so the list starts below the message
// text; an empty list gives "".
std::string Lines(const std::vector<std::string> &files)
{
    std::string text;
    for (const std::string &file : files)
        text += "\n" + file;
    return text;
}

// Clears a flag when the run ends, however it ends.
struct RunGuard {
    // The destructor clears the flag on every return path, including the early returns before the
    // copy and any exception.
    explicit RunGuard(bool &flag) : flag(flag) { flag = true; }
    ~RunGuard() { flag = false; }
    bool &flag;
};

} // namespace

LocalCopy::LocalCopy(Platform &platform, CopyMonitor &monitor)
    : platform(platform), monitor(monitor)
{
}

LocalCopy::Outcome LocalCopy::Run(const std::vector<std::string> &files, std::string &copyFolder)
{
    if (running)
        return Outcome::Busy;
    RunGuard guard(running);
    bool failed = false;
    const std::vector<std::string> toCopy = WithoutMissingAppletFiles(files, failed);

    // The program's own files (the script player, the applet) go as they are; every other file
    // must be an image or a sound, and those from outside the project's folder are shown first.
    const std::string programFolder = GetProgramFolder();
    std::vector<std::string> accepted, refused, outside;
    for (const std::string &file : toCopy) {
        // Program files skip both the media test and the outside-folder question.
        if (IsProgramFile(file, programFolder)) {
            accepted.push_back(file);
        } else if (IsRegularFile(file) && !IsImageOrSoundFile(file)) {
            refused.push_back(file);
        } else {
            // With an empty project folder IsInsideFolder is always false, so every non-program
            // file is shown as outside.
            if (!IsInsideFolder(file, projectFolder))
                outside.push_back(file);
            accepted.push_back(file);
        }
    }
    failed = failed || !refused.empty();
    if (!refused.empty())
        platform.MessageBox(FormatString(kMsgNotImageOrSound, Lines(refused)), MsgButtons::Ok,
                            MsgIcon::Warning);
    if (!outside.empty()
        && platform.MessageBox(FormatString(kMsgAskCopyOutside, Lines(outside)), MsgButtons::YesNo,
                               MsgIcon::Question)
            != MsgResult::Yes) {
        // Declining removes only the outside files; the others are still copied, but the run ends
        // as NotAllCopied.
        failed = true;
        std::vector<std::string> kept;
        for (const std::string &file : accepted) {
            if (std::find(outside.begin(), outside.end(), file) == outside.end())
                kept.push_back(file);
        }
        accepted.swap(kept);
    }

    const std::optional<std::string> chosen = platform.BrowseForFolder(LoadString(kMsgPublishTo),
                                                                       copyFolder);
    // A cancelled or empty choice ends the run before anything is copied, and `copyFolder` stays
    // as it was.
    if (!chosen || chosen->empty())
        return Outcome::NoFolder;
    const std::string &folder = *chosen;
    // `target`, not `folder`, is what CopyOne puts in front of each file name.
    const std::string target = CombinePath(folder, "", "");

    if (!IsFolder(folder)) {
        if (platform.MessageBox(FormatString(kMsgAskCreateFolder, folder), MsgButtons::YesNo,
                                MsgIcon::Question)
            != MsgResult::Yes)
            return Outcome::Declined;
        // Only the last folder level is made; a missing parent makes this fail.
        if (!CreateFolder(folder)) {
            platform.MessageBox(FormatString(kMsgCannotCreateFolder, folder), MsgButtons::Ok,
                                MsgIcon::Warning);
            return Outcome::FolderFailed;
        }
    }

    const int count = static_cast<int>(accepted.size());
    // Every early return comes before this call, so each run that opens the monitor also reaches
    // Close.
    monitor.Open(count);
    for (int i = 0; i < count; ++i) {
        const std::string &source = accepted[static_cast<std::size_t>(i)];
        monitor.SetStatus(FormatString(kMsgCopyingFile, FileNameOf(source)));
        // Dispatching waiting events lets a click on Cancel be handled before Cancelled is asked.
        platform.PumpMessages();
        monitor.SetPosition(i);
        platform.PumpMessages();
        if (monitor.Cancelled()) {
            failed = true;
            break;
        }
        // A false result means Abort or Cancel; the remaining files are not copied, and CopyOne
        // has already set `failed`.
        if (!CopyOne(source, target, failed))
            break;
    }
    platform.MessageBox(LoadString(failed ? kMsgNotAllCopied : kMsgAllCopied), MsgButtons::Ok,
                        MsgIcon::None);
    // The chosen folder is remembered for the next picker even when not everything was copied.
    copyFolder = folder;
    monitor.Close();
    return failed ? Outcome::NotAllCopied : Outcome::AllCopied;
}

std::vector<std::string> LocalCopy::WithoutMissingAppletFiles(const std::vector<std::string> &files,
                                                              bool &failed)
{
    std::vector<std::string> kept;
    std::string missing;
    for (const std::string &file : files) {
        // The comparison is by exact path string.
        if (std::find(missingApplet.begin(), missingApplet.end(), file) != missingApplet.end())
            missing += "\n" + file;
        else
            kept.push_back(file);
    }
    if (!missing.empty()) {
        platform.MessageBox(FormatString(kMsgAppletFilesMissing, missing), MsgButtons::Ok,
                            MsgIcon::Warning);
        failed = true;
    }
    return kept;
}

bool LocalCopy::CopyOne(const std::string &source, const std::string &folder, bool &failed)
{
    const std::string target = folder + FileNameOf(source);
    // Retry checks the file again; Ignore skips this file but lets the run go on; any other answer
    // stops the run.
    while (!IsRegularFile(source)) {
        switch (platform.MessageBox(FormatString(kMsgFileMissing, source),
                                    MsgButtons::AbortRetryIgnore, MsgIcon::Warning)) {
        case MsgResult::Retry:
            continue;
        case MsgResult::Ignore:
            failed = true;
            return true;
        default:
            failed = true;
            return false;
        }
    }
    // A source that already is the target (the folder chosen is the one it lives in) is in
    // place: copying it over itself would only empty it.
    if (SameFile(source, target))
        return true;
    // PathExists does not follow links, so a dangling link at the target also brings the question.
    // Yes replaces the file, No skips it, and any other answer stops the run.
    if (PathExists(target)) {
        switch (platform.MessageBox(FormatString(kMsgAskReplace, target), MsgButtons::YesNoCancel,
                                    MsgIcon::Question)) {
        case MsgResult::Yes:
            break;
        case MsgResult::No:
            failed = true;
            return true;
        default:
            failed = true;
            return false;
        }
    }
    std::string error;
    // CopyReplacing leaves the old target untouched when it fails, so a Retry starts from the same
    // state.
    while (!CopyReplacing(source, target, error)) {
        switch (platform.MessageBox(FormatString(kMsgCopyFailed, source, target),
                                    MsgButtons::AbortRetryIgnore, MsgIcon::Warning)) {
        case MsgResult::Retry:
            continue;
        case MsgResult::Ignore:
            failed = true;
            return true;
        default:
            failed = true;
            return false;
        }
    }
    return true;
}

} // namespace tickora
