#include "publish/aufile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace tickora {
namespace {

struct AuFields {
    std::uint32_t magic = kAuMagic;
    std::uint32_t offset = 24;
    std::uint32_t size = 0xFFFFFFFF;
    std::uint32_t encoding = 1;
    std::uint32_t rate = 8000;
    std::uint32_t channels = 1;
};

void PutBig(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::vector<std::uint8_t> AuBytes(const AuFields &f, const std::vector<std::uint8_t> &annotation,
                                  const std::vector<std::uint8_t> &samples)
{
    std::vector<std::uint8_t> out;
    for (std::uint32_t v : {f.magic, f.offset, f.size, f.encoding, f.rate, f.channels})
        PutBig(out, v);
    out.insert(out.end(), annotation.begin(), annotation.end());
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

std::uint32_t Little(const std::vector<std::uint8_t> &b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

class AuFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tickora-au-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string Write(const std::string &name, const std::vector<std::uint8_t> &bytes)
    {
        std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static std::vector<std::uint8_t> Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string folder;
};

TEST(MuLaw, ExpandsAsG711)
{
    struct Case {
        std::uint8_t in;
        std::int16_t linear;
        std::uint8_t pcm;
    };
    const Case cases[] = {
        {0xFF, 0, 0x80},                           // silence, both signs
        {0x7F, 0, 0x80},      {0x80, 32124, 0xFD}, // largest positive
        {0x00, -32124, 0x02},                      // largest negative
        {0xCF, 924, 0x83},                         // segment 3, step 0
        {0x5A, -556, 0x7D},                        // segment 2, step 5, negative: -556 >> 8 = -3
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MuLawToLinear(c.in), c.linear) << int(c.in);
        EXPECT_EQ(MuLawToPcm8(c.in), c.pcm) << int(c.in);
    }
}

TEST_F(AuFileTest, CheckRejectsWhatTheAppletCannotPlay)
{
    struct Case {
        const char *what;
        std::vector<std::uint8_t> bytes;
        AuStatus expected;
    };
    const auto with = [](auto change) {
        AuFields f;
        change(f);
        return AuBytes(f, {}, {1, 2, 3});
    };
    const std::vector<std::uint8_t> plain = with([](AuFields &) {});
    std::vector<Case> cases = {
        {"plain", plain, AuStatus::Ok},
        {"8012 Hz", with([](AuFields &f) { f.rate = 8012; }), AuStatus::Ok},
        {"7999 Hz", with([](AuFields &f) { f.rate = 7999; }), AuStatus::BadRate},
        {"8013 Hz", with([](AuFields &f) { f.rate = 8013; }), AuStatus::BadRate},
        {"stereo", with([](AuFields &f) { f.channels = 2; }), AuStatus::BadChannels},
        {"16-bit linear", with([](AuFields &f) { f.encoding = 3; }), AuStatus::BadEncoding},
        {"wrong magic", with([](AuFields &f) { f.magic = 0x646E732E; }), AuStatus::BadMagic},
        {"offset 23", with([](AuFields &f) { f.offset = 23; }), AuStatus::BadOffset},
        {"offset past the end", with([](AuFields &f) { f.offset = 28; }), AuStatus::Truncated},
        {"offset at the end", with([](AuFields &f) { f.offset = 27; }), AuStatus::Ok},
        {"huge offset", with([](AuFields &f) { f.offset = 0xFFFFFFFF; }), AuStatus::Truncated},
        {"empty", {}, AuStatus::TooShort},
        {"header cut", {plain.begin(), plain.begin() + 23}, AuStatus::TooShort},
        {"a WAV file",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V',  'E',  'f', 'm',
          't', ' ', 16,  0,   0, 0, 1, 0, 1,   0,   0x40, 0x1F, 0,   0},
         AuStatus::BadMagic},
    };
    for (const Case &c : cases) {
        const std::string path = Write("case.au", c.bytes);
        EXPECT_EQ(CheckAuFile(path), c.expected) << c.what;
    }
}

TEST_F(AuFileTest, CheckRefusesWhatIsNotAPlainFileWithoutBlocking)
{
    EXPECT_EQ(CheckAuFile(folder), AuStatus::NotAFile);
    EXPECT_EQ(CheckAuFile(folder + "/missing.au"), AuStatus::CannotOpen);
    const std::string fifo = folder + "/pipe.au";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(CheckAuFile(fifo), AuStatus::NotAFile);
    EXPECT_EQ(ConvertAuToWav(fifo, folder + "/out.wav"), AuStatus::NotAFile);
    EXPECT_NE(::access((folder + "/out.wav").c_str(), F_OK), 0);
}

TEST_F(AuFileTest, ConvertsByteForByte)
{
    // An annotation that must be skipped, then samples covering both signs and the extremes.
    const std::vector<std::uint8_t> samples = {0xFF, 0x7F, 0x80, 0x00, 0xCF, 0x5A};
    AuFields f;
    f.offset = 32;
    const std::string au = Write("s.au", AuBytes(f, {'n', 'o', 't', 'e', 0, 0, 0, 0}, samples));
    const std::string wavPath = folder + "/s.wav";
    ASSERT_EQ(ConvertAuToWav(au, wavPath), AuStatus::Ok);
    const std::vector<std::uint8_t> wav = Read(wavPath);
    ASSERT_EQ(wav.size(), kWavHeaderSize + samples.size());
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(Little(wav, 4, 4), samples.size() + 36);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Little(wav, 16, 4), 16u);
    EXPECT_EQ(Little(wav, 20, 2), 1u); // PCM
    EXPECT_EQ(Little(wav, 22, 2), 1u); // mono
    EXPECT_EQ(Little(wav, 24, 4), 8000u);
    EXPECT_EQ(Little(wav, 28, 4), 8000u);
    EXPECT_EQ(Little(wav, 32, 2), 1u);
    EXPECT_EQ(Little(wav, 34, 2), 8u);
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(Little(wav, 40, 4), samples.size());
    const std::vector<std::uint8_t> pcm(wav.begin() + 44, wav.end());
    EXPECT_EQ(pcm, (std::vector<std::uint8_t>{0x80, 0x80, 0xFD, 0x02, 0x83, 0x7D}));
}

TEST_F(AuFileTest, ConvertsLongFilesAcrossBlocksAndEmptyOnes)
{
    std::vector<std::uint8_t> samples(1300);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(i * 7);
    const std::string au = Write("long.au", AuBytes({}, {}, samples));
    ASSERT_EQ(ConvertAuToWav(au, folder + "/long.wav"), AuStatus::Ok);
    const std::vector<std::uint8_t> wav = Read(folder + "/long.wav");
    ASSERT_EQ(wav.size(), 44u + 1300u);
    EXPECT_EQ(Little(wav, 40, 4), 1300u);
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(wav[44 + i], MuLawToPcm8(samples[i])) << i;

    const std::string empty = Write("empty.au", AuBytes({}, {}, {}));
    ASSERT_EQ(ConvertAuToWav(empty, folder + "/empty.wav"), AuStatus::Ok);
    EXPECT_EQ(Read(folder + "/empty.wav"), WavHeader(0));
}

TEST_F(AuFileTest, FailedConversionLeavesNoFileAndReportsAShrunkenInput)
{
    AuFields stereo;
    stereo.channels = 2;
    const std::string bad = Write("bad.au", AuBytes(stereo, {}, {1, 2}));
    const std::string wavPath = folder + "/bad.wav";
    EXPECT_EQ(ConvertAuToWav(bad, wavPath), AuStatus::BadChannels);
    EXPECT_NE(::access(wavPath.c_str(), F_OK), 0);

    // The check saw more sample bytes than are left when they are read.
    const std::string shrunk = Write("shrunk.au", {1, 2, 3});
    const int in = ::open(shrunk.c_str(), O_RDONLY);
    const int out = ::open(wavPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);
    EXPECT_EQ(ConvertAuSamples(in, out, 700), AuStatus::Changed);
    ::close(in);
    ::close(out);

    EXPECT_EQ(ConvertAuToWav(Write("ok.au", AuBytes({}, {}, {1})), folder + "/no/such/dir.wav"),
              AuStatus::CannotWrite);
}

TEST_F(AuFileTest, TemporaryFileIsNewEmptyAndPrivate)
{
    const char *old = std::getenv("TMP");
    const std::string saved = old ? old : "";
    ::setenv("TMP", folder.c_str(), 1);
    const std::string a = MakeTemporaryWavFile();
    const std::string b = MakeTemporaryWavFile();
    if (old)
        ::setenv("TMP", saved.c_str(), 1);
    else
        ::unsetenv("TMP");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(a.rfind(folder + "/Zeo", 0), 0u) << a;
    EXPECT_EQ(a.substr(a.size() - 4), ".wav");
    struct stat st {};
    ASSERT_EQ(::stat(a.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

} // namespace
} // namespace tickora
