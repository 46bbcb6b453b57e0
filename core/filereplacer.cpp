#include "core/filereplacer.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tickora {

namespace {

const char kLoopMessage[] = "the symbolic links in this path form a loop";

std::string FolderPart(const std::string &file)
{
    const std::size_t slash = file.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

// A name for the new file beside the target, unlikely to be taken.
std::string TemporaryName(const std::string &target)
{
    static std::mt19937 generator{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> pick(0, int(sizeof letters) - 2);
    std::string name = target + ".";
    for (int i = 0; i < 6; ++i)
        name += letters[pick(generator)];
    return name;
}

// True for a name this writer gives its temporary files: the target's name, a dot and six
// letters or digits.
bool IsTemporaryNameOf(const std::string &name, const std::string &targetName)
{
    if (name.size() != targetName.size() + 7 || name.compare(0, targetName.size(), targetName) != 0
        || name[targetName.size()] != '.')
        return false;
    for (std::size_t i = targetName.size() + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// A save killed in the instant between naming its new file and renaming it over the target
// leaves that file behind. A writer holds such a name only for that instant (or, without
// unnamed files, while it is still writing), so one untouched for this long is a leftover.
constexpr std::time_t kLeftoverAge = 60 * 60;

void RemoveLeftovers(const std::string &folder, const std::string &target)
{
    const std::size_t slash = target.find_last_of('/');
    const std::string targetName = slash == std::string::npos ? target : target.substr(slash + 1);
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        if (!IsTemporaryNameOf(entry->d_name, targetName))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode) && st.st_mtime + kLeftoverAge < now)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileReplacer::FileReplacer(std::string p) : path(std::move(p)) {}

FileReplacer::~FileReplacer()
{
    Abandon();
}

bool FileReplacer::Fail(const std::string &reason)
{
    if (!failed) {
        failed = true;
        error = reason;
    }
    return false;
}

bool FileReplacer::FailErrno(int err)
{
    return Fail(err == ELOOP ? std::string(kLoopMessage) : std::string(std::strerror(err)));
}

bool FileReplacer::Open()
{
    if (path.empty())
        return Fail("no file name");
    // Renaming over a symbolic link would replace the link with a plain file and leave the file
    // it points at untouched: the file the link finally names is replaced instead.
    target = path;
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno != ENOENT)
            return FailErrno(errno);
    } else if (S_ISLNK(entry.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved))
            target = resolved;
        else if (errno == ELOOP)
            return FailErrno(ELOOP);
        // A dangling link: the rename replaces the link itself.
    }

    struct stat old {};
    bool hadOld = false;
    if (::stat(target.c_str(), &old) == 0) {
        // A folder, a named pipe or a device is never replaced by a plain file.
        if (!S_ISREG(old.st_mode))
            return Fail("not a regular file");
        hadOld = true;
    }
    const mode_t mode = hadOld ? (old.st_mode & 07777) : NewFileMode();

    const std::string folder = FolderPart(target);
    RemoveLeftovers(folder, target);
    if (!OpenUnnamed(folder, mode) && !failed && !OpenNamed(mode))
        return false;
    if (failed)
        return false;
    if (hadOld) {
        // Keep the old file's owner and group where the process may set them; ownership changes
        // clear set-id bits, so the mode comes after.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, -1, old.st_gid) != 0) {
                // Not allowed: the new file stays the writer's, as any new file would.
            }
        }
    }
    if (::fchmod(fd, mode) != 0)
        return FailErrno(errno);
    return true;
}

bool FileReplacer::OpenUnnamed(const std::string &folder, unsigned mode)
{
#ifdef O_TMPFILE
    // Naming the file later needs /proc (or the privilege to link by descriptor).
    if (::access("/proc/self/fd", X_OK) != 0)
        return false;
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0)
        return true;
    // File systems without unnamed files answer one of these; the named way is tried then.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
        return false;
    return FailErrno(errno);
#else
    (void)folder;
    (void)mode;
    return false;
#endif
}

bool FileReplacer::OpenNamed(unsigned)
{
    tempName = target + ".XXXXXX";
    fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        const int err = errno;
        tempName.clear();
        return FailErrno(err);
    }
    return true;
}

bool FileReplacer::Write(const void *data, std::size_t size)
{
    if (failed || fd < 0)
        return Fail(error.empty() ? "the file is not open" : error);
    const auto *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FailErrno(errno);
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool FileReplacer::LinkUnnamed()
{
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryName(target);
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            tempName = name;
            return true;
        }
        if (errno != EEXIST)
            return FailErrno(errno);
    }
    return FailErrno(EEXIST);
}

bool FileReplacer::Commit()
{
    if (failed || fd < 0 || done) {
        Abandon();
        return Fail(error.empty() ? "the file is not open" : error);
    }
    // The bytes reach the disk before the name does, so a crash never leaves a named but empty
    // or partial file in the target's place.
    if (::fdatasync(fd) != 0)
        FailErrno(errno);
    // Naming the file and renaming it follow each other with nothing in between, so a process
    // killed there leaves a named file only in that instant (the next save of the target
    // removes it once it is old). The bytes are on the disk already; closing comes last.
    if (!failed && tempName.empty())
        LinkUnnamed();
    if (!failed && std::rename(tempName.c_str(), target.c_str()) != 0)
        FailErrno(errno);
    if (failed) {
        Abandon();
        return false;
    }
    tempName.clear();
    ::close(fd);
    fd = -1;
    done = true;
    return true;
}

void FileReplacer::Abandon()
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!tempName.empty()) {
        ::unlink(tempName.c_str());
        tempName.clear();
    }
}

} // namespace tickora
