#include "publish/mediafile.h"

#include "core/pathutils.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace tickora {

namespace {

constexpr std::size_t kHeadBytes = 512;

bool StartsWith(const unsigned char *head, std::size_t size, const char *magic, std::size_t at = 0)
{
    const std::size_t n = std::strlen(magic);
    return size >= at + n && std::memcmp(head + at, magic, n) == 0;
}

// An SVG drawing is text: an optional byte-order mark, white space, then an XML declaration,
// comments or a doctype before the "<svg" element, all within the first bytes.
bool LooksLikeSvg(const unsigned char *head, std::size_t size)
{
    std::size_t at = StartsWith(head, size, "\xEF\xBB\xBF") ? 3 : 0;
    while (at < size
           && (head[at] == ' ' || head[at] == '\t' || head[at] == '\r' || head[at] == '\n'))
        ++at;
    if (at >= size || head[at] != '<')
        return false;
    const std::string text(reinterpret_cast<const char *>(head + at), size - at);
    return text.find("<svg") != std::string::npos;
}

// The path with links, "." and ".." resolved, so that "images/../../../root/x" is seen for
// what it names.
std::string RealPath(const std::string &path)
{
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : real.string();
}

// A folder's real path with one slash at its end.
std::string RealFolder(const std::string &folder)
{
    std::string real = RealPath(folder);
    while (!real.empty() && real.back() == '/')
        real.pop_back();
    return real + '/';
}

} // namespace

bool IsInsideFolder(const std::string &file, const std::string &folder)
{
    if (folder.empty())
        return false;
    const std::string prefix = RealFolder(folder);
    return RealPath(file).compare(0, prefix.size(), prefix) == 0;
}

bool IsProgramFile(const std::string &file, const std::string &programFolder)
{
    return RealFolder(FolderOf(file)) == RealFolder(programFolder);
}

bool LooksLikeImageOrSound(const unsigned char *head, std::size_t size)
{
    if (StartsWith(head, size, "GIF87a") || StartsWith(head, size, "GIF89a"))
        return true;
    if (size >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) // JPEG
        return true;
    if (StartsWith(head, size, "\x89PNG\r\n\x1A\n"))
        return true;
    if (StartsWith(head, size, "BM") && size >= 18) {
        // BMP: the information header that follows the 14-byte file header gives its own size.
        const unsigned info = head[14] | head[15] << 8 | head[16] << 16 | unsigned(head[17]) << 24;
        if (info == 12 || info == 40 || info == 52 || info == 56 || info == 64 || info == 108
            || info == 124)
            return true;
    }
    if (StartsWith(head, size, "RIFF")
        && (StartsWith(head, size, "WEBP", 8) || StartsWith(head, size, "WAVE", 8)))
        return true;
    if (StartsWith(head, size, ".snd") || StartsWith(head, size, "OggS"))
        return true;
    if (StartsWith(head, size, "ID3")) // MP3 with its tag first
        return true;
    if (size >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0) // an MPEG audio frame
        return true;
    return LooksLikeSvg(head, size);
}

bool IsImageOrSoundFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    unsigned char head[kHeadBytes];
    std::size_t size = 0;
    while (size < sizeof head) {
        const ssize_t n = ::read(fd, head + size, sizeof head - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return LooksLikeImageOrSound(head, size);
}

} // namespace tickora
