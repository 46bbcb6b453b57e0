// The project fixtures in tests/data/project: each is built here, must match the stored file
// byte for byte, and must read back into a project that saves as the same bytes (the old-layout
// one saves in the current layout). Run with TICKORA_WRITE_FIXTURES=1 to rewrite them after a
// deliberate change of the format.
#include "content/objectproject.h"
#include "core/archivewriter.h"
#include "support/docfixture.h"
#include "support/sampleprojects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace tickora {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Build(const std::string &name, Document &doc)
{
    if (name == "blank.tkr") {
        BuildBlankProject(doc);
        return doc.SaveToBytes();
    }
    if (name == "sample.tkr") {
        BuildSampleProject(doc);
        return doc.SaveToBytes();
    }
    if (name == "old-1.00.tkr")
        return BuildOldFile(OldProjectFile{});
    if (name == "build45.tkr") {
        // Version 1.10 before build 46: the project layout has no export-all-tokens field.
        BuildBlankProject(doc);
        auto *project = static_cast<ObjectProject *>(doc.RootNode());
        project->identifier = "Build45";
        project->exportAllTokens = 0x5A5A5A5A;
        Bytes bytes = doc.SaveToBytes();
        const std::uint8_t marker[] = {0x5A, 0x5A, 0x5A, 0x5A};
        auto at = std::search(bytes.begin(), bytes.end(), std::begin(marker), std::end(marker));
        bytes.erase(at, at + 4);
        bytes[6] = '4'; // build "68" -> "45"
        bytes[7] = '5';
        return bytes;
    }
    return {};
}

class FixtureFileTest : public DocFixture, public ::testing::WithParamInterface<const char *>
{};

TEST_P(FixtureFileTest, StoredFileMatchesAndRoundTrips)
{
    const std::string path = TestDataPath(std::string("project/") + GetParam());
    const Bytes built = Build(GetParam(), doc());
    ASSERT_FALSE(built.empty());
    if (const char *write = std::getenv("TICKORA_WRITE_FIXTURES"); write && *write == '1') {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(built.data()),
                  static_cast<std::streamsize>(built.size()));
        ASSERT_TRUE(out.good()) << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const Bytes stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, built) << "the format changed; rewrite the fixtures if that was meant";

    std::string error;
    ASSERT_TRUE(doc().OnOpenDocument(path, &error)) << error;
    const Bytes saved = doc().SaveToBytes();
    const bool olderLayout = std::strcmp(GetParam(), "old-1.00.tkr") == 0
        || std::strcmp(GetParam(), "build45.tkr") == 0;
    if (olderLayout) {
        Document again(app());
        ASSERT_TRUE(again.LoadFromBytes(saved, &error)) << error;
        EXPECT_EQ(again.SaveToBytes(), saved);
    } else {
        EXPECT_EQ(saved, stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Project, FixtureFileTest,
                         ::testing::Values("blank.tkr", "sample.tkr", "old-1.00.tkr",
                                           "build45.tkr"),
                         [](const auto &info) {
                             std::string n = info.param;
                             for (char &c : n)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

} // namespace
} // namespace tickora
