#include "publish/previewfiles.h"

#include "core/pathutils.h"
#include "core/platform.h"
#include "publish/filecopy.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

#include <filesystem>
#include <system_error>

namespace tickora {

namespace {

std::string WithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

bool EnsurePreviewFolder(const std::string &folder, const std::string &programFolder)
{
    if (IsFolder(folder))
        return true;
    if (folder == WithSeparator(programFolder) + "Preview/")
        return CreateFolder(folder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return IsFolder(folder);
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
