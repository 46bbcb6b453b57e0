// Byte-exact outputs of the fixture projects: page, preview page, segment and input file, both
// for the project built in memory and for the same project read back from its .tkr file.
// TICKORA_UPDATE_GOLDEN=1 rewrites the expected files; review every change by hand.
#include "content/generationfixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace tickora {
namespace {

using namespace testing_generation;

const std::string goldenDir = std::string(TICKORA_TEST_DATA) + "/golden/";

bool Updating()
{
    const char *value = std::getenv("TICKORA_UPDATE_GOLDEN");
    return value && *value && std::string(value) != "0";
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Outputs {
    std::string page, preview, segment, input;
};

Outputs Generate(Session &s)
{
    return {s.Page(), s.Preview(), s.Segment(), s.InputFile()};
}

void ExpectGolden(const std::string &fixture, const Outputs &actual, const std::string &origin)
{
    const std::pair<const char *, const std::string *> files[] = {
        {".page.html", &actual.page},
        {".preview.html", &actual.preview},
        {".segment.html", &actual.segment},
        {".input.txt", &actual.input},
    };
    for (const auto &file : files) {
        const std::string path = goldenDir + fixture + file.first;
        if (Updating() && origin == "built")
            WriteFile(path, *file.second);
        EXPECT_EQ(*file.second, ReadFile(path)) << origin << " " << fixture << file.first;
    }
}

class GoldenTest : public ::testing::TestWithParam<Fixture>
{};

// With the script player on, each page form carries one line more, right after the applet
// element; the input file does not change.
Outputs WithScriptPlayerLine(Outputs outputs, const std::string &pageSource,
                             const std::string &segmentSource)
{
    const std::string applet = "</APPLET>\r\n";
    auto insert = [&](std::string &text, const std::string &source) {
        const std::size_t at = text.find(applet);
        ASSERT_NE(at, std::string::npos);
        text.insert(at + applet.size(), "<SCRIPT SRC=\"" + source + "\"></SCRIPT>\r\n");
    };
    insert(outputs.page, pageSource);
    insert(outputs.preview, "Tickora.js");
    insert(outputs.segment, segmentSource);
    return outputs;
}

TEST_P(GoldenTest, ScriptPlayerAddsItsLineAndNothingElse)
{
    Session s;
    GetParam().build(s);
    s.app.scriptPlayer = 1;
    const Outputs actual = Generate(s);
    Outputs expected;
    for (auto [suffix, text] : {std::pair{".page.html", &expected.page},
                                {".preview.html", &expected.preview},
                                {".segment.html", &expected.segment},
                                {".input.txt", &expected.input}})
        *text = ReadFile(goldenDir + GetParam().name + suffix);
    // The fixtures with a code base load the script from there, except in the preview.
    const std::map<std::string, std::string> codeBaseSources = {
        {"settings", "classes/Tickora.js"}, {"inputfile", "http://example.com/applets/Tickora.js"}};
    const auto found = codeBaseSources.find(GetParam().name);
    const std::string source = found == codeBaseSources.end() ? "Tickora.js" : found->second;
    const Outputs want = WithScriptPlayerLine(expected, source, source);
    EXPECT_EQ(actual.page, want.page);
    EXPECT_EQ(actual.preview, want.preview);
    EXPECT_EQ(actual.segment, want.segment);
    EXPECT_EQ(actual.input, want.input);
}

TEST_P(GoldenTest, BuiltProjectMatchesExpectedFiles)
{
    Session s;
    GetParam().build(s);
    const Outputs outputs = Generate(s);
    if (Updating()) {
        const std::vector<std::uint8_t> bytes = s.doc->SaveToBytes();
        WriteFile(goldenDir + GetParam().name + ".tkr", std::string(bytes.begin(), bytes.end()));
    }
    ExpectGolden(GetParam().name, outputs, "built");
    // Generating again gives the same text: every build starts from empty lists and record.
    EXPECT_EQ(s.Page(), outputs.page);
}

TEST_P(GoldenTest, ProjectFileGivesTheSameOutputs)
{
    Session s;
    GetParam().build(s); // the application settings the fixture uses
    std::string error;
    ASSERT_TRUE(s.doc->OnOpenDocument(goldenDir + GetParam().name + ".tkr", &error)) << error;
    ExpectGolden(GetParam().name, Generate(s), "read");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenTest, ::testing::ValuesIn(Fixtures()),
                         [](const ::testing::TestParamInfo<Fixture> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tickora
