// Fuzzes the Sun audio check and the WAV conversion: whatever bytes a user's ".au" file holds,
// the check answers, and a file it accepts converts to exactly one WAV sample per data byte.

#include "publish/aufile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int MemoryFile(const char *name)
{
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    return fd;
}

std::uint32_t Little(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
        | (std::uint32_t(p[3]) << 24);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tickora;
    static const int in = MemoryFile("au");
    static const int out = MemoryFile("wav");
    if (::ftruncate(in, 0) != 0 || ::ftruncate(out, 0) != 0 || ::lseek(out, 0, SEEK_SET) != 0)
        std::abort();
    if (size > 0 && ::pwrite(in, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();

    AuHeader header;
    const AuStatus checked = CheckAuDescriptor(in, &header);
    if (checked != CheckAuHeader(data, size, size))
        std::abort();
    std::uint64_t samples = 0;
    const AuStatus converted = ConvertAuDescriptor(in, out, &samples);
    if (converted != checked)
        std::abort();
    if (converted != AuStatus::Ok)
        return 0;

    const std::uint64_t expected = size - header.dataOffset;
    if (samples != expected || ::lseek(out, 0, SEEK_END) != off_t(44 + expected))
        std::abort();
    std::uint8_t wav[44];
    if (::pread(out, wav, sizeof wav, 0) != 44)
        std::abort();
    if (Little(wav + 4) != expected + 36 || Little(wav + 40) != expected)
        std::abort();
    // Spot-check the first and last converted samples.
    for (std::uint64_t i : {std::uint64_t(0), expected ? expected - 1 : 0}) {
        if (i >= expected)
            break;
        std::uint8_t b = 0;
        if (::pread(out, &b, 1, off_t(44 + i)) != 1
            || b != MuLawToPcm8(data[header.dataOffset + i]))
            std::abort();
    }
    return 0;
}
