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
const char kTemporaryMark[] = ".tickora-";

std::string FolderPart(const std::string &file)
{
    const std::size_t slash = file.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// True for a name this writer gives the temporary files of `targetName`: see TemporaryFileName.
bool IsTemporaryNameOf(const std::string &name, const std::string &targetName)
{
    const std::string prefix = "." + targetName + kTemporaryMark;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!IsNameCharacter(name[i]))
            return false;
    return true;
}

// A save killed in the instant between naming its new file and renaming it over the target
// leaves that file behind. A writer holds such a name only for that instant (or, without
// unnamed files, while it is still writing), so one untouched for this long is a leftover.
// Nothing but a name this writer makes is ever removed: a user's "page.html.backup" or
// ".page.html.swp" is never taken for one.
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

std::string TemporaryFileName(const std::string &target, const std::string &unique)
{
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string()
                                                          : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name + kTemporaryMark + unique;
}

int CreateTemporaryFileBeside(const std::string &target, std::string &name)
{
    name = TemporaryFileName(target, "XXXXXX");
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        name.clear();
    return fd;
}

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
        // A file the user may not write (write-protected, or another user's) is refused as cp
        // refuses it, although the folder would let a rename replace it.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return FailErrno(errno);
        hadOld = true;
        // Another user's file that this user may write keeps its owner: the new bytes are
        // copied into it at Commit, as cp does, instead of a new file of this user's taking its
        // place. Only a privileged process can give the new file the old owner.
        inPlace = old.st_uid != ::geteuid() && ::geteuid() != 0;
    }
    const mode_t mode = hadOld ? (old.st_mode & 07777) : NewFileMode();

    const std::string folder = FolderPart(target);
    RemoveLeftovers(folder, target);
    if (!OpenUnnamed(folder, mode) && !failed && !OpenNamed(mode))
        return false;
    if (failed)
        return false;
    if (inPlace)
        return true;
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
    fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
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
    fd = CreateTemporaryFileBeside(target, tempName);
    if (fd < 0)
        return FailErrno(errno);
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
        written += static_cast<std::size_t>(n);
    }
#if defined(__linux__)
    // The disk starts on what is written while the rest is still being made, so the sync before
    // the rename waits for little more than the last piece. (Only a hint: where the file system
    // cannot take it, the sync does all the work, as without it.)
    if (!inPlace && written - started >= kStartWriteback) {
        ::sync_file_range(fd, static_cast<off_t>(started), static_cast<off_t>(written - started),
                          SYNC_FILE_RANGE_WRITE);
        started = written;
    }
#endif
    return true;
}

bool FileReplacer::LinkUnnamed()
{
    static std::mt19937 generator{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> pick(0, int(sizeof letters) - 2);
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string unique;
        for (int i = 0; i < 6; ++i)
            unique += letters[pick(generator)];
        const std::string name = TemporaryFileName(target, unique);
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
    if (inPlace)
        return CommitInPlace();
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

bool FileReplacer::CommitInPlace()
{
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const int out = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (size < 0 || out < 0) {
        FailErrno(errno);
        Abandon();
        return false;
    }
    // Reserving the space first means a full disk is found before any old byte is overwritten.
    struct stat before {};
    int err = ::fstat(out, &before) != 0 ? errno : 0;
    if (err == 0 && size > before.st_size) {
        err = ::posix_fallocate(out, 0, size);
        if (err != 0 && ::ftruncate(out, before.st_size) != 0) {
            // The old bytes are untouched; only reserved space past them may remain.
        }
    }
    char buffer[1 << 16];
    for (off_t at = 0; err == 0 && at < size;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        for (ssize_t put = 0; put < n && err == 0;) {
            const ssize_t w = ::pwrite(out, buffer + put, static_cast<std::size_t>(n - put),
                                       at + put);
            if (w < 0 && errno != EINTR)
                err = errno;
            else if (w > 0)
                put += w;
        }
        at += n;
    }
    if (err == 0 && ::ftruncate(out, size) != 0)
        err = errno;
    if (err == 0 && ::fdatasync(out) != 0)
        err = errno;
    if (::close(out) != 0 && err == 0)
        err = errno;
    if (err != 0)
        FailErrno(err);
    Abandon();
    done = err == 0;
    return done;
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
