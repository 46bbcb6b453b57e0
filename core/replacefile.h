#pragma once
// Writing a whole file so that a failure never costs the file it replaces (see FileReplacer).
// Project files, pages, input files and every file the command-line tool writes go this way.

#include <cstddef>
#include <functional>
#include <string>

namespace tickora {

class TextSink;

// Replaces the contents of `path` with `size` bytes at `data`. An existing file keeps its
// permissions (and owner, where allowed), and a symbolic link keeps pointing at the file it
// names, whose contents are replaced. A target that is not a regular file is refused. On failure
// nothing at `path` has changed, no temporary file is left, and `error` says why.
bool ReplaceFile(const std::string &path, const void *data, std::size_t size, std::string &error);

// The same for a text that `write` produces into the sink it is given: the text goes to the file
// in blocks as it is produced, so it is never held whole.
bool ReplaceFileWith(const std::string &path, const std::function<void(TextSink &)> &write,
                     std::string &error);

// A failure reason as a sentence for a message box: "not a regular file" becomes
// "Not a regular file.".
std::string ReasonSentence(std::string reason);

} // namespace tickora
