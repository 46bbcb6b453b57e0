#pragma once
// Writing a whole file so that a failure never costs the file it replaces: the bytes go to a
// temporary file beside the target, which is then renamed over it. Project files, pages and
// input files are all written this way.

#include <cstddef>
#include <string>

namespace tickora {

// Replaces the contents of `path` with `size` bytes at `data`. An existing file keeps its
// permissions, and a symbolic link keeps pointing at the file it names, whose contents are
// replaced. On failure nothing at `path` has changed, no temporary file is left, and `error`
// says why.
bool ReplaceFile(const std::string &path, const void *data, std::size_t size, std::string &error);

} // namespace tickora
