#pragma once
// The Preview folder and the files a preview needs in it: where the folder is, copying the
// page's resources next to the preview page (only those missing or older than their source),
// and emptying the folder when the program ends.

#include <string>
#include <vector>

namespace tickora {

class Platform;

// Makes sure the Preview folder `folder` (PreviewFolderFor) exists and can be written. In the
// installation folder only the last level is made, as there; in the user's cache folder the
// missing levels above it are made too. When it cannot be had, `reason` says why.
bool EnsurePreviewFolder(const std::string &folder, const std::string &programFolder,
                         std::string *reason = nullptr);

// How CopyPreviewFiles meets a missing or uncopyable file: Ask offers Retry and Cancel; Quiet
// (the live reload, which must not interrupt typing with questions) passes over the file and
// reports failure at the end.
enum class PreviewCopyMode { Ask, Quiet };

// Copies every file of `resources` flat into `folder` (ending with a separator) unless a copy
// there is up to date: its creation time is at or after the source's last write. False when the
// folder cannot be had or a file was not copied (Cancel, or any problem in Quiet mode).
bool CopyPreviewFiles(Platform &platform, const std::vector<std::string> &resources,
                      const std::string &folder, PreviewCopyMode mode = PreviewCopyMode::Ask);

// Deletes every plain file directly inside `folder`; sub-folders, links and what they point at
// stay, and a folder that is itself a link is left alone. Failures are ignored.
void EmptyPreviewFolder(const std::string &folder);

} // namespace tickora
