#pragma once
// Sun ".au" files as the applet plays them (8-bit µ-law, 8000 Hz, mono): the header check and the
// conversion to an 8-bit PCM WAV file that the desktop's sound services can play. The audio
// action page tests a file with these before playing it.
//
// Files are read through descriptors so that a FIFO, a device or a folder is refused without
// blocking, and the conversion reads exactly the sample bytes the check found: a file that
// shrinks while it is read is reported, one that grows is cut at the size it had.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

enum class AuStatus {
    Ok,
    CannotOpen,  // missing, unreadable
    NotAFile,    // a folder, FIFO, device ...
    TooShort,    // fewer than the 24 header bytes
    BadMagic,    // not ".snd"
    BadOffset,   // data offset below 24
    BadEncoding, // not 8-bit µ-law (1)
    BadRate,     // outside 8000..8012
    BadChannels, // not mono
    Truncated,   // the file ends inside its annotation
    TooLong,     // more samples than a WAV file can count
    CannotWrite, // the WAV file cannot be created or written
    Changed,     // the file became shorter while it was converted
};

struct AuHeader {
    std::uint32_t magic = 0;
    std::uint32_t dataOffset = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t encoding = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
};

constexpr std::uint32_t kAuMagic = 0x2E736E64;
constexpr std::size_t kAuHeaderSize = 24;
constexpr std::size_t kWavHeaderSize = 44;

// A reason in a few words, for messages ("the file is stereo").
std::string AuStatusText(AuStatus status);

// The header rules on the first bytes of a file of `fileSize` bytes (`size` >= 24 of them given,
// or fewer when the file is shorter). The annotation must lie inside the file.
AuStatus CheckAuHeader(const std::uint8_t *data, std::size_t size, std::uint64_t fileSize,
                       AuHeader *header = nullptr);
// The check on an open descriptor, reading from its start.
AuStatus CheckAuDescriptor(int fd, AuHeader *header = nullptr);
// The check on a file; true as the audio page asks it.
AuStatus CheckAuFile(const std::string &path, AuHeader *header = nullptr);

// G.711 µ-law expansion to the 16-bit linear value, and the 8-bit unsigned PCM byte a WAV file
// holds for it (the high byte of the linear value, offset by 128).
std::int16_t MuLawToLinear(std::uint8_t u);
std::uint8_t MuLawToPcm8(std::uint8_t u);

// The 44-byte header of an 8-bit PCM, 8000 Hz, mono WAV file with `samples` sample bytes.
std::vector<std::uint8_t> WavHeader(std::uint32_t samples);

// Checks `in` (read from its start) and writes the WAV form to `out` (written from its current
// position, which should be the start of an empty file). `samplesWritten` gets the count.
AuStatus ConvertAuDescriptor(int in, int out, std::uint64_t *samplesWritten = nullptr);
// The part after the check: `expected` sample bytes from `in`'s position, header and samples to
// `out`. Fewer bytes than the check saw mean the file changed under the reader.
AuStatus ConvertAuSamples(int in, int out, std::uint64_t expected,
                          std::uint64_t *samplesWritten = nullptr);
// The same on files: `wavPath` is created or emptied; it is removed again when the conversion
// fails, so no half-written file is left.
AuStatus ConvertAuToWav(const std::string &auPath, const std::string &wavPath);

// A new, empty, uniquely named file "Zeo??????.wav" (readable only by the user) in the folder
// the TMP variable names when that exists, else TMPDIR, else the system's temporary folder,
// else the current folder. Empty when none of them can take a file.
std::string MakeTemporaryWavFile();

} // namespace tickora
