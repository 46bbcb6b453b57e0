#include "publish/foldercopy.h"

#include "core/pathutils.h"
#include "publish/filecopy.h"
#include "publish/mediafile.h"

#include <map>

namespace tickora {

std::vector<NotCopied> CopyIntoFolder(const std::vector<std::string> &files,
                                      const std::string &folder,
                                      const std::vector<std::string> &takenNames)
{
    const std::string programFolder = GetProgramFolder();
    const std::string into = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    // Name in the folder -> the file that went there, so that a second file of the same name
    // never silently stands in for the first (the page would show the wrong picture).
    std::map<std::string, std::string> published;
    for (const std::string &name : takenNames)
        published.emplace(name, into + name);
    std::vector<NotCopied> notCopied;
    for (const std::string &source : files) {
        auto skip = [&](const std::string &reason) {
            notCopied.push_back({source, reason + "; not copied"});
        };
        if (!IsRegularFile(source)) {
            skip(PathExists(source) ? "not a regular file" : "no such file");
            continue;
        }
        if (!IsProgramFile(source, programFolder) && !IsImageOrSoundFile(source)) {
            skip("not an image or sound");
            continue;
        }
        const std::string name = FileNameOf(source);
        std::string target = into + name;
        const auto [at, added] = published.emplace(name, source);
        if (!added) {
            if (!SameFile(at->second, source))
                skip("has the name of " + at->second + ", published before it");
            continue;
        }
        // The very file (the folder is the one it lives in) or a copy made since it last
        // changed: copying again would gain nothing.
        if (IsUpToDateCopy(source, target))
            continue;
        std::string error;
        if (!CopyReplacing(source, target, error))
            skip("cannot copy to " + target.append(": ").append(error));
    }
    return notCopied;
}

} // namespace tickora
