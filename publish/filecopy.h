#pragma once
// File operations that preview and publishing share: what a resource path names, the times the
// up-to-date rule compares, and copying a file in blocks so that a failed copy never leaves a
// half-written file behind (one that a later preview would take for an up-to-date copy).

#include <cstdint>
#include <optional>
#include <string>

namespace tickora {

// Whether `path` names a regular file (a symbolic link is followed). Folders, pipes and
// devices are not files a page can use, and reading a pipe could block for ever.
bool IsRegularFile(const std::string &path);
// Whether anything at all is at `path` (a dangling symbolic link counts).
bool PathExists(const std::string &path);
bool IsFolder(const std::string &path);
// Whether two paths name the same file on disk.
bool SameFile(const std::string &a, const std::string &b);

// The last write time in whole seconds; nothing when the file cannot be examined.
std::optional<std::int64_t> LastWriteSeconds(const std::string &path);
// The creation time in whole seconds, or, where the file system keeps none, the last write
// time (for a copy made by CopyToNewFile, the moment of copying).
std::optional<std::int64_t> CreationSeconds(const std::string &path);

// Whether the copy at `target` is the one to keep: the very same file as `source`, or made at or
// after the source's last write.
bool IsUpToDateCopy(const std::string &source, const std::string &target);

// Creates one folder level (the parent must exist). True when it was made.
bool CreateFolder(const std::string &path);
// Removes a file or a link (never a folder's contents). True when nothing is left at `path`.
bool RemoveFile(const std::string &path);

// Copies `from` into a new file `to`, which must not exist, reading and writing 10240 bytes at a
// time. The copy carries the time it was made, not the source's. On failure nothing is left at
// `to` and `error` says why.
bool CopyToNewFile(const std::string &from, const std::string &to, std::string &error);
// Copies `from` over `to` through a temporary file beside it, so that a failure leaves any old
// file at `to` as it was. A link at `to` keeps naming its file, whose contents are replaced.
bool CopyReplacing(const std::string &from, const std::string &to, std::string &error);

} // namespace tickora
