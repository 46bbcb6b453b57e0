/*
 * Examines paths and copies one file into another with POSIX calls. Both copy routes send the data
 * through CopyInto, which reads the source in kBlockSize blocks and passes each block to WriteAll.
 * CopyToNewFile writes into a file it has just created and unlinks it on failure. CopyReplacing
 * writes into a temporary file beside the final target and renames it into place only after the
 * data is synced and closed. IsUpToDateCopy combines SameFile, CreationSeconds and
 * LastWriteSeconds to decide whether an existing copy can stay.
 */
#include "publish/filecopy.h"

#include "core/filereplacer.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tickora {

namespace {

constexpr std::size_t kBlockSize = 10240;

// A write may take only part of the buffer, so the loop advances by what was written and retries
// on EINTR; on false, errno is the one the failing write left.
bool WriteAll(int fd, const char *data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Copies the whole of `from` into the open descriptor `out`; 0 or the failing errno.
int CopyInto(const std::string &from, int out)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the fstat check below
    // then rejects it.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return errno;
    struct stat st {};
    // errno is taken at once, before close could overwrite it.
    const int statFailure = ::fstat(in, &st) != 0 ? errno : 0;
    if (statFailure || !S_ISREG(st.st_mode)) {
        // A path that turned into a pipe or a device since it was checked is not copied.
        ::close(in);
        return statFailure ? statFailure : EINVAL;
    }
    char buffer[kBlockSize];
    int failure = 0;
    for (;;) {
        // A read of 0 means end of file and ends the copy; an interrupted read is simply repeated.
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            break;
        }
        if (!WriteAll(out, buffer, static_cast<std::size_t>(n))) {
            failure = errno;
            break;
        }
    }
    ::close(in);
    return failure;
}

// Only a path that is itself a symbolic link is resolved, so that the rename in CopyReplacing
// replaces the linked file rather than the link. A link that realpath cannot resolve falls back to
// the path as given.
std::string FinalTarget(const std::string &path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

} // namespace

bool IsRegularFile(const std::string &path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathExists(const std::string &path)
{
    struct stat st {};
    // lstat does not follow links, so a dangling link still counts as present.
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string &path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SameFile(const std::string &a, const std::string &b)
{
    struct stat sa {
    }, sb{};
    // Both device and inode are compared, because inode numbers repeat across file systems; a path
    // that cannot be examined makes the answer false.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}

std::optional<std::int64_t> LastWriteSeconds(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

std::optional<std::int64_t> CreationSeconds(const std::string &path)
{
#if defined(__linux__) && defined(STATX_BTIME)
    struct statx sx {};
    // The birth time is used only when the mask says the file system actually filled it in.
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &sx) == 0
        && (sx.stx_mask & STATX_BTIME))
        return static_cast<std::int64_t>(sx.stx_btime.tv_sec);
#endif
    return LastWriteSeconds(path);
}

bool IsUpToDateCopy(const std::string &source, const std::string &target)
{
    if (!IsRegularFile(target))
        return false;
    if (SameFile(source, target))
        return true;
    // Example: source last written at 1000 s; a target made at 1000 s is kept, one made at 999 s
    // is replaced. Missing times count as not up to date.
    const auto made = CreationSeconds(target);
    const auto written = LastWriteSeconds(source);
    return made && written && *made >= *written;
}

bool CreateFolder(const std::string &path)
{
    std::string folder = path;
    // "out//" becomes "out"; a lone "/" is kept because the loop stops at one character.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return ::mkdir(folder.c_str(), 0777) == 0;
}

bool RemoveFile(const std::string &path)
{
    // errno is read only when unlink failed; ENOENT counts as success because nothing being at the
    // path is the state wanted.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool CopyToNewFile(const std::string &from, const std::string &to, std::string &error)
{
    // O_EXCL: a file or link that appeared at `to` in the meantime is never written through.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        error = std::strerror(errno);
        return false;
    }
    int failure = CopyInto(from, out);
    // close can report a delayed write error; it is recorded only when nothing failed before, so
    // the first cause is the one reported.
    if (::close(out) != 0 && !failure)
        failure = errno;
    if (failure) {
        ::unlink(to.c_str());
        error = std::strerror(failure);
        return false;
    }
    return true;
}

bool CopyReplacing(const std::string &from, const std::string &to, std::string &error)
{
    const std::string target = FinalTarget(to);
    struct stat old {};
    // The old mode is used only when the target was a regular file.
    const bool hadOld = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    std::string temp;
    // The temporary file's path comes back in `temp`, which is renamed over the target or unlinked
    // below.
    const int out = CreateTemporaryFileBeside(target, temp);
    if (out < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The old file's permission bits are kept. A new file gets 0666 minus the umask, which can
    // only be read by setting it and then restoring it; a umask of 022 gives 0644.
    mode_t mode = old.st_mode & 07777;
    if (!hadOld) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(out, mode);
    int failure = CopyInto(from, out);
    // The data is synced before the rename, so the name never points to a file whose contents are
    // not yet on disk.
    if (!failure && ::fsync(out) != 0)
        failure = errno;
    if (::close(out) != 0 && !failure)
        failure = errno;
    if (!failure && std::rename(temp.c_str(), target.c_str()) != 0)
        failure = errno;
    if (failure) {
        ::unlink(temp.c_str());
        error = std::strerror(failure);
        return false;
    }
    return true;
}

} // namespace tickora
