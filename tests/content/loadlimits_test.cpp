// What a project file may not do to the loader: garbage with no version text, bytes after the
// node tree, and more nodes than its size warrants (whose memory would dwarf the file) are all
// refused with a message, while every fixture still loads.
#include "content/nodekinds.h"
#include "content/objectevent.h"
#include "core/archivewriter.h"
#include "support/docfixture.h"
#include "support/sampleprojects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tickora {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A current-layout project whose events list holds `count` empty events (13 bytes each).
Bytes EmptyEventsProject(Document &doc, std::int32_t count)
{
    ArchiveWriter ar;
    ar.WriteString("1.10");
    ar.WriteString("68");
    ar.WriteString("");
    std::unique_ptr<Node> root = doc.CreateRoot();
    root->Serialize(ar);
    ar.WriteInt(1);
    ar.WriteInt(KindProjectEvents);
    std::unique_ptr<Node> events = doc.CreateObject(root.get(), KindProjectEvents);
    events->Serialize(ar);
    ar.WriteInt(count);
    ObjectEvent event(&doc, events.get(), "");
    for (std::int32_t i = 0; i < count; ++i) {
        ar.WriteInt(KindEvent);
        event.Serialize(ar);
        ar.WriteInt(0);
    }
    return ar.TakeBytes();
}

class LoadLimitsTest : public DocFixture
{
protected:
    std::string Refusal(const Bytes &bytes)
    {
        std::string error;
        EXPECT_FALSE(doc().LoadFromBytes(bytes, &error));
        EXPECT_EQ(doc().RootNode(), nullptr);
        return error;
    }
};

TEST_F(LoadLimitsTest, GarbageIsRefusedAsDamaged)
{
    const Bytes blank = ReadBytes(TestDataPath("project/blank.tkr"));
    const Bytes old = ReadBytes(TestDataPath("project/old-1.00.tkr"));
    ASSERT_FALSE(blank.empty());
    ASSERT_FALSE(old.empty());
    Bytes junk(700);
    for (std::size_t i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<std::uint8_t>(i * 131 + 7);
    auto withJunk = [&](Bytes bytes) {
        bytes.insert(bytes.end(), junk.begin(), junk.end());
        return bytes;
    };
    // A build-45 header on a file that carries the later field: every field after it is read
    // 4 bytes early, and 4 bytes are left at the end.
    Bytes mislabelled = blank;
    mislabelled[6] = '4';
    mislabelled[7] = '5';
    Bytes textVersion = blank;
    textVersion[1] = 'v';

    struct Case {
        const char *what;
        Bytes bytes;
        const char *reason;
    };
    const Case cases[] = {
        {"1 KB of zeros", Bytes(1024, 0), "version text"},
        {"a version text of letters", textVersion, "version text"},
        {"junk after the tree", withJunk(blank), "700 bytes follow the end of the project"},
        {"junk after an old file", withJunk(old), "700 bytes follow the end of the project"},
        {"build 45 carrying the later field", mislabelled, "bytes follow the end"},
        {"one byte too many", withJunk(blank), "bytes follow"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = Refusal(c.bytes);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.rfind("Unexpected file format.", 0), 0u) << error;
    }
}

// What no version ever wrote is refused at the header; anything else a version could have
// written is read on.
TEST_F(LoadLimitsTest, TheHeaderRefusesOnlyWhatNoVersionTextCanBe)
{
    auto header = [](const std::string &version) {
        ArchiveWriter ar;
        ar.WriteString(version);
        ar.WriteString("68");
        return ar.TakeBytes();
    };
    const struct {
        const char *what;
        Bytes head;
        bool accepted;
    } cases[] = {
        {"a release", header("1.10"), true},
        {"a beta build", header("1.09b"), true},
        {"sixteen characters", header("1.10-beta-2-test"), true},
        {"empty", header(""), false},
        {"seventeen characters", header("1.10-beta-2-tests"), false},
        {"a letter first", header("v1.10"), false},
        {"a control byte", header(std::string("1.1\x01")), false},
        {"a byte beyond ASCII", header("1.1\xC3\xA9"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(Document::CheckHeader(c.head, c.head.size() + 1000, &error), c.accepted) << error;
        if (!c.accepted) {
            EXPECT_NE(error.find("version text"), std::string::npos) << error;
        }
    }
    // A length that runs past the 64 bytes read first is no version text's: the 500 MB it
    // claims are never read.
    for (const Bytes &prefix : {Bytes{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x20}, Bytes{200},
                                Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF}}) {
        Bytes head = prefix;
        head.resize(64, 'x');
        std::string error;
        EXPECT_FALSE(Document::CheckHeader(head, 500u << 20, &error));
        EXPECT_NE(error.find("version text"), std::string::npos) << error;
    }
}

TEST_F(LoadLimitsTest, AFileOfZerosIsRefusedBeforeItIsReadWhole)
{
    char pattern[] = "/tmp/tickora-zeros-XXXXXX";
    const int fd = ::mkstemp(pattern);
    ASSERT_GE(fd, 0);
    // 400 MB that occupy no disk: were it read whole, the test would need that memory.
    ASSERT_EQ(::ftruncate(fd, 400 << 20), 0);
    ::close(fd);
    std::string error;
    EXPECT_FALSE(doc().OnOpenDocument(pattern, &error));
    EXPECT_NE(error.find("version text"), std::string::npos) << error;
    ::unlink(pattern);
}

TEST_F(LoadLimitsTest, NodesBeyondTheFilesMemoryBudgetAreRefused)
{
    // 150,000 empty events (2 MB of file) fit the budget's floor; 300,000 (4 MB) would take
    // about 100 MB, 25 times the file, and are refused.
    std::string error;
    ASSERT_TRUE(doc().LoadFromBytes(EmptyEventsProject(doc(), 150000), &error)) << error;
    const std::string refusal = Refusal(EmptyEventsProject(doc(), 300000));
    EXPECT_NE(refusal.find("more nodes than its size warrants"), std::string::npos) << refusal;

    // Real projects never come near it: a headline takes far more file than an empty event.
    BuildSampleProject(doc());
    const Bytes sample = doc().SaveToBytes();
    ASSERT_TRUE(doc().LoadFromBytes(sample, &error)) << error;
}

} // namespace
} // namespace tickora
