#include "publish/previewfiles.h"

#include "core/pathutils.h"
#include "core/platform.h"
#include "publish/filecopy.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace tickora {

namespace {

std::string WithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

bool EnsurePreviewFolder(const std::string &folder, const std::string &programFolder,
                         std::string *reason)
{
    const auto fail = [reason](std::string why) {
        if (reason)
            *reason = std::move(why);
        return false;
    };
    if (!IsFolder(folder)) {
        std::string bare = folder; // "file/" names nothing, "file" the file in the way
        while (bare.size() > 1 && bare.back() == '/')
            bare.pop_back();
        if (PathExists(bare))
            return fail("it is not a folder");
        if (folder == WithSeparator(programFolder) + "Preview/") {
            if (!CreateFolder(folder))
                return fail(std::strerror(errno));
        } else {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            if (!IsFolder(folder))
                return fail(ec ? ec.message() : "it could not be created");
        }
    }
    // A folder that is there but not ours to write (another user's, a read-only file system)
    // would otherwise only show as a failure to write the page.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return fail(std::strerror(errno));
    return true;
}

bool CopyPreviewFiles(Platform &platform, const std::vector<std::string> &resources,
                      const std::string &folder, PreviewCopyMode mode)
{
    if (!IsFolder(folder) && !CreateFolder(folder))
        return false;
    const bool ask = mode == PreviewCopyMode::Ask;
    bool complete = true;
    for (const std::string &source : resources) {
        const std::string target = WithSeparator(folder) + FileNameOf(source);
        bool skip = false;
        while (!IsRegularFile(source)) {
            if (!ask) {
                skip = true;
                break;
            }
            if (platform.MessageBox(FormatString(kMsgFileMissing, source), MsgButtons::RetryCancel,
                                    MsgIcon::Warning)
                != MsgResult::Retry)
                return false;
        }
        if (skip) {
            complete = false;
            continue;
        }
        if (PathExists(target)) {
            if (IsUpToDateCopy(source, target))
                continue;
            RemoveFile(target);
        }
        std::string error;
        while (!CopyToNewFile(source, target, error)) {
            if (!ask) {
                complete = false;
                break;
            }
            if (platform.MessageBox(FormatString(kMsgCopyFailed, source, target),
                                    MsgButtons::RetryCancel, MsgIcon::Warning)
                != MsgResult::Retry)
                return false;
            RemoveFile(target);
        }
    }
    return complete;
}

void EmptyPreviewFolder(const std::string &folder)
{
    namespace fs = std::filesystem;
    // No trailing separator: with one, the status of a linked folder would be its target's.
    std::string name = folder;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    const fs::path path(name);
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec)))
        return;
    fs::directory_iterator it(path, ec), end;
    while (!ec && it != end) {
        // Only plain files go: a link is never followed, so nothing outside the folder can be
        // deleted through it.
        if (fs::is_regular_file(it->symlink_status(ec)) && !ec) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
        ec.clear();
        it.increment(ec);
    }
}

} // namespace tickora
