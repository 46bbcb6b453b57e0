/*
 * Checks Sun audio headers and converts µ-law sample data into an 8-bit PCM WAV file, working on
 * file descriptors. The path functions open the input with OpenPlainFile. CheckAuDescriptor then
 * reads the 24-byte header from offset 0 and passes it, with the size fstat reports, to
 * CheckAuHeader. ConvertAuDescriptor runs that check again, seeks to the data offset and lets
 * ConvertAuSamples stream fixed blocks through MuLawToPcm8. The WAV header is first written with a
 * zero count and rewritten at its starting position once the real count is known.
 */
#include "publish/aufile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tickora {

namespace {

constexpr std::uint32_t kMuLawEncoding = 1;
constexpr std::uint32_t kMinRate = 8000;
constexpr std::uint32_t kMaxRate = 8012;
// Bytes read and written per pass, so the conversion needs only this stack buffer however long the
// file is.
constexpr std::size_t kBlock = 512;
// A WAV file counts its bytes after the first eight in 32 bits.
constexpr std::uint64_t kMaxSamples = 0xFFFFFFFFull - 36;

// Sun audio header fields are stored most significant byte first; p must have four readable bytes.
std::uint32_t BigEndian(const std::uint8_t *p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8)
        | std::uint32_t(p[3]);
}

// Appends the low `bytes` bytes of v, least significant first; e.g. v=16, bytes=4 appends 10 00 00
// 00.
void PutLittle(std::vector<std::uint8_t> &out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Copies exactly four characters and no terminator, so every tag passed must be four characters
// long.
void PutText(std::vector<std::uint8_t> &out, const char *text)
{
    out.insert(out.end(), text, text + 4);
}

// Reads up to n bytes, fewer only at the end of the file (or on an error: then -1).
long ReadFull(int fd, std::uint8_t *buffer, std::size_t n)
{
    std::size_t done = 0;
    // read may return fewer bytes than asked, so it loops; an interrupted read is retried, and a
    // zero return ends the loop so a short count means end of file.
    while (done < n) {
        const ssize_t got = ::read(fd, buffer + done, n - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

bool WriteFull(int fd, const std::uint8_t *data, std::size_t n)
{
    while (n > 0) {
        const ssize_t put = ::write(fd, data, n);
        if (put < 0 && errno == EINTR)
            continue;
        // A zero-byte write makes no progress, so it counts as failure rather than looping
        // forever.
        if (put <= 0)
            return false;
        data += put;
        n -= static_cast<std::size_t>(put);
    }
    return true;
}

bool WriteFullAt(int fd, const std::uint8_t *data, std::size_t n, off_t at)
{
    while (n > 0) {
        // pwrite leaves the descriptor's file position untouched, so the header can be patched
        // without moving the end the samples were written to.
        const ssize_t put = ::pwrite(fd, data, n, at);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        n -= static_cast<std::size_t>(put);
        at += put;
    }
    return true;
}

// Opens an existing file for reading without waiting on a FIFO or device, and refuses anything
// but a plain file. Returns the descriptor or -1 with the reason.
int OpenPlainFile(const std::string &path, AuStatus &status)
{
    // O_NONBLOCK lets open return at once on a FIFO with no writer; the flag is cleared below once
    // the file is known to be regular, and O_NOCTTY keeps a terminal from becoming the controlling
    // one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        status = errno == EISDIR ? AuStatus::NotAFile : AuStatus::CannotOpen;
        return -1;
    }
    struct stat st {};
    // The type is tested on the opened descriptor, not the path, so the file checked is the one
    // that will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        status = AuStatus::NotAFile;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    status = AuStatus::Ok;
    return fd;
}

bool IsFolder(const char *path)
{
    struct stat st {};
    // Null and empty strings count as no folder, so an unset or empty variable is skipped.
    return path && *path && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string AuStatusText(AuStatus status)
{
    switch (status) {
    case AuStatus::Ok:
        return "no error";
    case AuStatus::CannotOpen:
        return "the file cannot be opened";
    case AuStatus::NotAFile:
        return "it is not a plain file";
    case AuStatus::TooShort:
        return "the file is shorter than a Sun audio header";
    case AuStatus::BadMagic:
        return "the file is not a Sun audio file";
    case AuStatus::BadOffset:
        return "the header's data offset is too small";
    case AuStatus::BadEncoding:
        return "the samples are not 8-bit \u00b5-law";
    case AuStatus::BadRate:
        return "the sample rate is not 8000 Hz";
    case AuStatus::BadChannels:
        return "the file is not mono";
    case AuStatus::Truncated:
        return "the file ends before its sound data";
    case AuStatus::TooLong:
        return "the file is too long to be converted";
    case AuStatus::CannotWrite:
        return "the temporary sound file cannot be written";
    case AuStatus::Changed:
        return "the file changed while it was read";
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return "unknown error";
}

AuStatus CheckAuHeader(const std::uint8_t *data, std::size_t size, std::uint64_t fileSize,
                       AuHeader *header)
{
    // size is how many header bytes the caller supplies and fileSize how long the file is; either
    // one below 24 stops before any field is parsed.
    if (size < kAuHeaderSize || fileSize < kAuHeaderSize)
        return AuStatus::TooShort;
    AuHeader h;
    h.magic = BigEndian(data);
    h.dataOffset = BigEndian(data + 4);
    h.dataSize = BigEndian(data + 8);
    h.encoding = BigEndian(data + 12);
    h.sampleRate = BigEndian(data + 16);
    h.channels = BigEndian(data + 20);
    // The fields are stored before any rule is tested, so a caller gets them even when a later
    // check fails.
    if (header)
        *header = h;
    if (h.magic != kAuMagic)
        return AuStatus::BadMagic;
    if (h.dataOffset < kAuHeaderSize)
        return AuStatus::BadOffset;
    if (h.encoding != kMuLawEncoding)
        return AuStatus::BadEncoding;
    // Rates from 8000 to 8012 inclusive pass; 7999 or 8013 gives BadRate.
    if (h.sampleRate < kMinRate || h.sampleRate > kMaxRate)
        return AuStatus::BadRate;
    if (h.channels != 1)
        return AuStatus::BadChannels;
    // The annotation runs up to the data offset and must be there, whatever its length says;
    // comparing with the size answers that without reading through a huge offset.
    if (h.dataOffset > fileSize)
        return AuStatus::Truncated;
    // dataSize is read but not tested; the sample count comes from the file size instead.
    return AuStatus::Ok;
}

AuStatus CheckAuDescriptor(int fd, AuHeader *header)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return AuStatus::CannotOpen;
    if (!S_ISREG(st.st_mode))
        return AuStatus::NotAFile;
    // Rewinding makes the check independent of where the caller left the position.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return AuStatus::CannotOpen;
    std::uint8_t buffer[kAuHeaderSize];
    const long got = ReadFull(fd, buffer, sizeof buffer);
    if (got < 0)
        return AuStatus::CannotOpen;
    // A negative st_size is clamped to zero, which then fails as TooShort.
    const auto size = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
    return CheckAuHeader(buffer, static_cast<std::size_t>(got), size, header);
}

AuStatus CheckAuFile(const std::string &path, AuHeader *header)
{
    AuStatus status;
    const int fd = OpenPlainFile(path, status);
    if (fd < 0)
        return status;
    status = CheckAuDescriptor(fd, header);
    ::close(fd);
    return status;
}

std::int16_t MuLawToLinear(std::uint8_t u)
{
    static const int base[8] = {0, 132, 396, 924, 1980, 4092, 8316, 16764};
    // The byte is inverted first; bit 7 is then the sign (set means negative), bits 4 to 6 the
    // segment and bits 0 to 3 the step, scaled by 2^(segment+3) and added to the segment's base.
    const int c = static_cast<std::uint8_t>(~u);
    const int segment = (c >> 4) & 7;
    const int step = c & 0x0F;
    const int magnitude = base[segment] + (step << (segment + 3));
    return static_cast<std::int16_t>((c & 0x80) ? -magnitude : magnitude);
}

std::uint8_t MuLawToPcm8(std::uint8_t u)
{
    // An arithmetic shift keeps the sign; the offset turns signed into unsigned samples.
    const int high = MuLawToLinear(u) >> 8;
    // E.g. a linear value of -1 shifts to -1, masks to 0xFF and flips to 0x7F, while 0 gives 0x80,
    // so silence sits at the midpoint.
    return static_cast<std::uint8_t>((high & 0xFF) ^ 0x80);
}

std::vector<std::uint8_t> WavHeader(std::uint32_t samples)
{
    std::vector<std::uint8_t> h;
    h.reserve(kWavHeaderSize);
    PutText(h, "RIFF");
    // The RIFF size counts everything after the first eight bytes: 36 header bytes plus the
    // samples, e.g. 1000 samples give 1036.
    PutLittle(h, samples + 36, 4);
    PutText(h, "WAVE");
    PutText(h, "fmt ");
    // Length of the fmt chunk's body, the sixteen bytes that follow up to "data".
    PutLittle(h, 16, 4);
    PutLittle(h, 1, 2);    // PCM
    PutLittle(h, 1, 2);    // channels
    PutLittle(h, 8000, 4); // samples per second
    PutLittle(h, 8000, 4); // bytes per second
    PutLittle(h, 1, 2);    // block alignment
    PutLittle(h, 8, 2);    // bits per sample
    PutText(h, "data");
    PutLittle(h, samples, 4);
    return h;
}

AuStatus ConvertAuDescriptor(int in, int out, std::uint64_t *samplesWritten)
{
    if (samplesWritten)
        *samplesWritten = 0;
    struct stat st {};
    if (::fstat(in, &st) != 0)
        return AuStatus::CannotOpen;
    AuHeader header;
    const AuStatus checked = CheckAuDescriptor(in, &header);
    if (checked != AuStatus::Ok)
        return checked;
    const auto fileSize = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
    // The check and this size come from the same descriptor; what is appended later is not read.
    const std::uint64_t expected = fileSize > header.dataOffset ? fileSize - header.dataOffset : 0;
    // Seeking to the data offset skips the annotation; after a passed check the offset is not past
    // the file's end, so expected is zero only when there are no samples.
    if (::lseek(in, static_cast<off_t>(header.dataOffset), SEEK_SET) < 0)
        return AuStatus::CannotOpen;
    return ConvertAuSamples(in, out, expected, samplesWritten);
}

AuStatus ConvertAuSamples(int in, int out, std::uint64_t expected, std::uint64_t *samplesWritten)
{
    if (samplesWritten)
        *samplesWritten = 0;
    // Refused before anything is written: with expected at most 0xFFFFFFFF-36, samples+36 in the
    // RIFF field fits in 32 bits and the cast of done below loses no bits.
    if (expected > kMaxSamples)
        return AuStatus::TooLong;
    // The start is remembered so the final header lands where the placeholder was written, even
    // when out was not at offset 0.
    const off_t start = ::lseek(out, 0, SEEK_CUR);
    if (start < 0)
        return AuStatus::CannotWrite;
    // The zero-count placeholder reserves the 44 header bytes; the real counts are known only
    // after the samples are copied.
    std::vector<std::uint8_t> wav = WavHeader(0);
    if (!WriteFull(out, wav.data(), wav.size()))
        return AuStatus::CannotWrite;

    std::uint8_t buffer[kBlock];
    std::uint64_t done = 0;
    while (done < expected) {
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::uint64_t>(kBlock, expected - done));
        const long got = ReadFull(in, buffer, want);
        if (got < 0)
            return AuStatus::CannotOpen;
        // End of file before the expected bytes means the file shrank after its size was taken.
        if (got == 0)
            return AuStatus::Changed;
        for (long i = 0; i < got; ++i)
            buffer[i] = MuLawToPcm8(buffer[i]);
        if (!WriteFull(out, buffer, static_cast<std::size_t>(got)))
            return AuStatus::CannotWrite;
        done += static_cast<std::uint64_t>(got);
    }
    wav = WavHeader(static_cast<std::uint32_t>(done));
    if (!WriteFullAt(out, wav.data(), wav.size(), start))
        return AuStatus::CannotWrite;
    if (samplesWritten)
        *samplesWritten = done;
    return AuStatus::Ok;
}

AuStatus ConvertAuToWav(const std::string &auPath, const std::string &wavPath)
{
    AuStatus status;
    const int in = OpenPlainFile(auPath, status);
    if (in < 0)
        return status;
    // Checked before the output is opened, so a bad input never creates or empties wavPath;
    // ConvertAuDescriptor checks again on the same descriptor.
    status = CheckAuDescriptor(in);
    if (status != AuStatus::Ok) {
        ::close(in);
        return status;
    }
    // O_NOFOLLOW makes open fail when wavPath is a symbolic link; mode 0600 lets only the owner
    // read and write.
    const int out = ::open(wavPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                           0600);
    if (out < 0) {
        ::close(in);
        return AuStatus::CannotWrite;
    }
    status = ConvertAuDescriptor(in, out);
    ::close(in);
    // A failing close can report a write that never reached the file, so it turns success into
    // CannotWrite; an earlier error is kept.
    if (::close(out) != 0 && status == AuStatus::Ok)
        status = AuStatus::CannotWrite;
    if (status != AuStatus::Ok)
        ::unlink(wavPath.c_str());
    return status;
}

std::string MakeTemporaryWavFile()
{
    std::vector<std::string> folders;
    // TMP is tried before TMPDIR, each only when it names an existing folder; /tmp and the current
    // folder follow as fallbacks.
    for (const char *variable : {"TMP", "TMPDIR"}) {
        const char *value = std::getenv(variable);
        if (IsFolder(value))
            folders.emplace_back(value);
    }
    folders.emplace_back("/tmp");
    folders.emplace_back(".");
    for (std::string folder : folders) {
        // folder is a copy and never empty, so back() is valid and the list itself is not changed.
        if (folder.back() != '/')
            folder += '/';
        std::string name = folder + "ZeoXXXXXX.wav";
        // mkstemps replaces the six X characters that sit before the four-character ".wav" suffix
        // and creates the file exclusively with mode 0600; only the name is returned, so the
        // descriptor is closed at once.
        const int fd = ::mkstemps(name.data(), 4);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
    }
    // Empty when no folder accepted a new file.
    return {};
}

} // namespace tickora
