#pragma once
// Replaces a file's contents in one step, so that whatever happens (a full disk, a crash, the
// process killed) the target holds either its old bytes or all of the new ones. The bytes go to
// an unnamed file in the target's folder, are flushed to the disk, and only then given a name
// and at once renamed over the target, so a killed process leaves no temporary file unless it
// dies in that one instant. Where the file system has no unnamed files, a named temporary file
// beside the target is used instead. Either way the temporary file is hidden and says whose it is
// (".page.html.tickora-Ab3xY9" for "page.html"), and one of the target's that has been left for an
// hour is removed by the next save of that target. No other file is ever removed.
//
// A target that exists keeps its permissions, and its owner and group where the process may set
// them. A target the user may not write is refused ("Permission denied") as cp refuses it, even
// where the folder would allow replacing it; another user's file that the user may write keeps
// its owner, the new bytes being copied into it once they are all written. A symbolic link keeps
// pointing at its file, whose contents are replaced. A target that exists and is not a regular file
// (a folder, a named pipe, a device) is refused.

#include <cstddef>
#include <string>

namespace tickora {

// The name of a temporary file for `target`, in its folder: ".NAME.tickora-" and `unique`.
std::string TemporaryFileName(const std::string &target, const std::string &unique);
// Creates a new temporary file beside `target` with such a name (six random letters or digits),
// open for writing. Returns its descriptor and sets `name`, or -1 with errno set.
int CreateTemporaryFileBeside(const std::string &target, std::string &name);

class FileReplacer
{
public:
    explicit FileReplacer(std::string path);
    // Abandons whatever was not committed: the target stays as it was.
    ~FileReplacer();
    FileReplacer(const FileReplacer &) = delete;
    FileReplacer &operator=(const FileReplacer &) = delete;

    // Prepares the new file. False (with Error()) when the target cannot be replaced.
    bool Open();
    // Appends bytes. A failure sticks: later writes do nothing and Commit() fails.
    bool Write(const void *data, std::size_t size);
    // Flushes the new bytes to the disk and puts them in the target's place.
    bool Commit();

    // Why the last step failed, e.g. "No space left on device".
    const std::string &Error() const { return error; }

private:
    bool Fail(const std::string &reason);
    bool FailErrno(int err);
    bool OpenUnnamed(const std::string &folder, unsigned mode);
    bool OpenNamed(unsigned mode);
    bool LinkUnnamed();
    bool CommitInPlace();
    void Abandon();

    std::string path;     // as given
    std::string target;   // the file finally replaced (a link's target)
    std::string tempName; // the temporary file's name once it has one
    int fd = -1;
    // Bytes written, and how many of them the disk has been asked to start on.
    std::size_t written = 0;
    std::size_t started = 0;
    static constexpr std::size_t kStartWriteback = std::size_t(1) << 20;
    bool failed = false;
    bool done = false;
    bool inPlace = false;
    std::string error;
};

} // namespace tickora
