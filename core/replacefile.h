#pragma once
// Writing a whole file so that a failure never costs the file it replaces (see FileReplacer).
// Project files, pages, input files and every file the command-line tool writes go this way.

#include <cstddef>
#include <string>

namespace tickora {

// Replaces the contents of `path` with `size` bytes at `data`. An existing file keeps its
// permissions (and owner, where allowed), and a symbolic link keeps pointing at the file it
// names, whose contents are replaced. A target that is not a regular file is refused. On failure
// nothing at `path` has changed, no temporary file is left, and `error` says why.
bool ReplaceFile(const std::string &path, const void *data, std::size_t size, std::string &error);

// A failure reason as a sentence for a message box: "not a regular file" becomes
// "Not a regular file.".
std::string ReasonSentence(std::string reason);

} // namespace tickora
