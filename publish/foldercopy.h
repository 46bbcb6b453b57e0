#pragma once
// Copy Locally for a caller with nobody to ask (the command line's publish): the files a page
// needs go flat into a folder by the same rules, each question given the answer that keeps the
// user's files. A copy already there that is up to date is kept, an older one replaced; a file
// that is missing, is no image or sound (the program's own files aside), or has the name of a
// file published before it in the same run is not copied, and is reported.

#include <string>
#include <vector>

namespace tickora {

struct NotCopied {
    std::string file;
    std::string reason; // "no such file; not copied"
};

// Copies `files` (full paths, in this order) into `folder`, which exists. `takenNames` are the
// names of files already written into the folder in this run (the page). Returns the files
// not copied, in order.
std::vector<NotCopied> CopyIntoFolder(const std::vector<std::string> &files,
                                      const std::string &folder,
                                      const std::vector<std::string> &takenNames);

} // namespace tickora
