// Parameter writers, block escapes, token builders and "Set" statements: the exact text forms
// the applet parses.
#include "core/paramemitter.h"

#include "core/keywordtable.h"
#include "core/textsink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tickora {
namespace {

// Both keyword sets are loaded so the tokenized forms can be looked up.
class EmitterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        keywords.AddScriptWords();
        keywords.AddProjectWords();
    }
    KeywordTable keywords;
};

// Mode 0 gives the page form, <PARAM NAME=... VALUE=...>, with string values quoted and numbers
// bare, and mode 1 gives name=value. Each line ends in CR LF, and a value equal to its default
// writes nothing.
TEST(ParamWriters, BothFormsOfEveryKind)
{
    // MakeColor takes red, green and blue, and the parameter shows them as six hex digits, here
    // FF8000.
    const Color orange = MakeColor(255, 128, 0);
    const struct {
        std::string actual;
        std::string expected;
    } cases[] = {
        {WriteStringParam(0, "name", "Ticker", "", false),
         "<PARAM NAME=name VALUE=\"Ticker\">\r\n"},
        {WriteStringParam(1, "name", "Ticker", "", false), "name=Ticker\r\n"},
        {WriteStringParam(0, "a", "", "x", false), "<PARAM NAME=a VALUE=\"\">\r\n"},
        {WriteStringParam(0, "a", "same", "same", false), ""},
        {WriteStringParam(1, "a", "same", "same", true), ""},
        // A double quote left in a value would end the attribute: the page carries "&quot;".
        {WriteStringParam(0, "q", "say \"hi\"", "", false),
         "<PARAM NAME=q VALUE=\"say &quot;hi&quot;\">\r\n"},
        {WriteStringParam(1, "q", "say \"hi\"", "", false), "q=say \"hi\"\r\n"},
        {WriteStringParam(0, "q", "say \"hi\"", "", true),
         "<PARAM NAME=q VALUE=\"say \\x22hi\\x22\">\r\n"},
        {WriteLongParam(0, "n", -42, 0), "<PARAM NAME=n VALUE=-42>\r\n"},
        {WriteLongParam(1, "n", 7, 0), "n=7\r\n"},
        {WriteLongParam(1, "n", 7, 7), ""},
        {WriteIntParam(0, "i", 2147483647, 0), "<PARAM NAME=i VALUE=2147483647>\r\n"},
        {WriteIntParam(1, "i", 3, 3), ""},
        {WriteColorParam(0, "c", orange, 0), "<PARAM NAME=c VALUE=FF8000>\r\n"},
        {WriteColorParam(1, "c", orange, 0), "c=FF8000\r\n"},
        {WriteColorParam(1, "c", orange, orange), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// Each piece of a long value becomes a parameter of its own, numbered from 0 after the name and
// wrapped in plus signs; an empty value writes nothing at all.
TEST(SplitParam, PiecesOfAtMost198Characters)
{
    EXPECT_EQ(SplitParam("Script", "", 0), "");
    EXPECT_EQ(SplitParam("Tokens", "set,7", 1), "Tokens0=+set,7+\r\n");

    const std::string exact(198, 'a');
    EXPECT_EQ(SplitParam("S", exact, 0), "<PARAM NAME=S0 VALUE=\"+" + exact + "+\">\r\n");

    std::string value(198, 'a');
    value += std::string(198, 'b');
    // 500 characters split into pieces of 198, 198 and 104.
    value += std::string(104, 'c'); // 500 characters
    EXPECT_EQ(SplitParam("Script", value, 1),
              "Script0=+" + std::string(198, 'a') + "+\r\n" + "Script1=+" + std::string(198, 'b')
                  + "+\r\n" + "Script2=+" + std::string(104, 'c') + "+\r\n");
    // Suffixes go past one digit.
    const std::string many = SplitParam("S", std::string(198 * 11, 'x'), 1);
    EXPECT_NE(many.find("S10=+"), std::string::npos);
    EXPECT_EQ(many.find("S11="), std::string::npos);
}

// A cut that would fall inside a multi-byte UTF-8 character moves back to that character's first
// byte. With 197 'a's, the two bytes of é would be bytes 198 and 199, so é opens the next piece.
// Bytes that do not form a complete UTF-8 sequence are cut at 198.
TEST(SplitParam, NeverCutsAUtf8CharacterInTwo)
{
    const std::string a197(197, 'a'), a196(196, 'a'), a195(195, 'a');
    const std::string e = "\xc3\xa9", euro = "\xe2\x82\xac", clef = "\xf0\x9d\x84\x9e";
    const struct {
        std::string value;
        std::vector<std::string> pieces;
    } cases[] = {
        {a197 + e + "b", {a197, e + "b"}}, // é would straddle the cut
        {a196 + e + "b", {a196 + e, "b"}}, // é ends exactly at 198
        {a196 + euro + "b", {a196, euro + "b"}},
        {a195 + clef + "b", {a195, clef + "b"}},
        {a197 + "\xe9\xa9x", {a197 + "\xe9", "\xa9x"}}, // Windows-1252 bytes: cut as they fall
        {std::string(198, '\xa9') + "x", {std::string(198, '\xa9'), "x"}},
    };
    // The expected text is built from the pieces in the mode 1 form, S0=+...+ then CR LF for each
    // piece.
    for (const auto &c : cases) {
        std::string expected;
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
            expected += "S" + std::to_string(i) + "=+" + c.pieces[i] + "+\r\n";
        EXPECT_EQ(SplitParam("S", c.value, 1), expected);
    }
}

// EscapeCharRefs turns "&#" into "&amp#" only when a digit follows, leaving "&#x41", "&#a" and a
// trailing "&#" alone; DoubleBackslashes doubles each backslash and changes nothing else.
TEST(BlockEscapes, CharRefsAndBackslashes)
{
    const struct {
        const char *in;
        const char *charRefs;
        const char *backslashes;
    } cases[] = {
        {"&#65;", "&amp#65;", "&#65;"},
        {"&amp; &#x41;", "&amp; &#x41;", "&amp; &#x41;"},
        {"end &#1", "end &amp#1", "end &#1"},
        {"&#", "&#", "&#"},
        {"&#a &#9&#0", "&#a &amp#9&amp#0", "&#a &#9&#0"},
        {"C:\\dir\\x", "C:\\dir\\x", "C:\\\\dir\\\\x"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EscapeCharRefs(c.in), c.charRefs) << c.in;
        EXPECT_EQ(DoubleBackslashes(c.in), c.backslashes) << c.in;
    }
}

// The block is written as the script is built, in whatever pieces the nodes give; the text must
// be that of splitting the whole script and escaping the finished block.
TEST(SplitParamWriter, SameTextHoweverTheValueArrives)
{
    // The values put "&#", runs of backslashes and multi-byte characters near the 198-byte cuts,
    // so the slices passed to Append break them in many different places.
    const std::string a196(196, 'a'), a197(197, 'a');
    const std::string values[] = {
        "",
        "short",
        std::string(198, 'x'),
        std::string(199, 'x'),
        a197 + "\xc3\xa9" + "b" + a196 + "\xe2\x82\xac" + "z", // characters at the cuts
        a197 + "&#1" + a196 + "&#" + "9 &amp; &#x" + std::string(400, '&'),
        a196 + "C:\\dir\\" + std::string(300, '\\') + "\xf0\x9d\x84\x9e",
        std::string(5000, '\xa9'), // Windows-1252 bytes, cut as they fall
    };
    // Slices of 1 byte, slices around 198, and npos, which passes the whole value in one call.
    const std::size_t slices[] = {1, 3, 197, 198, 199, 202, 4096, std::string::npos};
    for (const std::string &value : values) {
        for (int mode : {int(PageMode), int(InputFileMode)}) {
            const std::string whole = SplitParam("Script", value, mode);
            // The page form escapes character references and the input-file form doubles
            // backslashes, each applied to the finished split text.
            const std::string expected = mode == PageMode ? EscapeCharRefs(whole)
                                                          : DoubleBackslashes(whole);
            for (std::size_t slice : slices) {
                std::string written;
                StringSink sink(written);
                SplitParamWriter writer(sink, "Script", mode);
                // std::min keeps the step finite when slice is npos, so at cannot wrap around; an
                // empty value makes no Append call at all.
                for (std::size_t at = 0; at < value.size(); at += std::min(slice, value.size()))
                    writer.Append(value.substr(at, slice));
                // The written text must match even for the empty value, where Finish is the only
                // call made.
                writer.Finish();
                EXPECT_EQ(written, expected) << "mode " << mode << ", slices of " << slice
                                             << ", value of " << value.size() << " bytes";
            }
        }
    }
}

// The callback records each block it is given and returns false once refuse is set.
TEST(BlockSink, GathersPiecesAndKeepsAFailure)
{
    std::vector<std::string> blocks;
    bool refuse = false;
    BlockSink sink([&](const char *data, std::size_t size) {
        blocks.emplace_back(data, size);
        return !refuse;
    });
    // A thousand 10-byte puts make 10000 bytes, and all of them stay buffered.
    for (int i = 0; i < 1000; ++i)
        sink.Put("0123456789");
    EXPECT_TRUE(blocks.empty()) << "small pieces wait for a whole block";
    const std::string large(3 << 20, 'L');
    // After this put and Finish, the buffered 10000 bytes arrive as one block and the 3 MiB string
    // as the next.
    sink.Put(large);
    ASSERT_TRUE(sink.Finish());
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].size(), 10000u);
    EXPECT_EQ(blocks[1], large);

    blocks.clear();
    refuse = true;
    // The refused block still reaches the callback once; after that, Put and Finish return false
    // without calling it again.
    sink.Put(large);
    EXPECT_FALSE(sink.Put("more"));
    EXPECT_FALSE(sink.Finish());
    EXPECT_EQ(blocks.size(), 1u) << "nothing is handed on after a refusal";
}

// Every text a statement carries between quotes reads back exactly as typed: a backslash the
// reader would take for the start of an escape, or one before the closing quote, is "\x5c".
TEST(QuotedText, EscapesEveryCharacterThatCouldEndOrBendTheText)
{
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"plain text", "'plain text'"},
        {"Say \"hi\" to us", "'Say \\x22hi\\x22 to us'"},
        {"it's", "'it\\'s'"},
        {"C:\\temp\\", "'C:\\temp\\x5c'"},
        {"C:\\new\\x41", "'C:\\x5cnew\\x5cx41'"},
        {"a\\\r\nb", "'a\\\\nb'"},
        {"a\\\rn", "'a\\x5cn'"},
        {"\\'", "'\\\\''"},
        {"\\\"", "'\\\\x22'"},
        {"back\\slash; {braces}", "'back\\slash; {braces}'"},
        {"line\r\nbreak", "'line\\nbreak'"},
        {"", "''"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuotedText(c.text), c.quoted) << c.text;
}

// Each character that needs an escape is found wherever it stands in a longer text, among plain
// and 8-bit characters.
TEST(QuotedText, FindsEveryEscapeAnywhereInALongText)
{
    const struct {
        char c;
        const char *escaped;
    } specials[] = {{'"', "\\x22"}, {'\'', "\\'"}, {'\n', "\\n"}, {'\r', ""}, {'\\', "\\"}};
    // The base text contains the letters n and x, so a backslash inserted before them takes the
    // \x5c form; it also holds 0xE9 bytes that must pass through unchanged.
    const std::string plain = "plain text \xE9t\xE9 of forty characters";
    for (const auto &special : specials) {
        // Positions run up to and including the end, where a backslash would stand just before the
        // closing quote.
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string text = plain;
            text.insert(at, 1, special.c);
            // A backslash that would end the text or start an escape is written "\x5c".
            const bool readAsEscape = at == plain.size() || plain[at] == 'n' || plain[at] == 'x';
            const std::string escaped = special.c == '\\' && readAsEscape ? "\\x5c"
                                                                          : special.escaped;
            EXPECT_EQ(QuotedText(text),
                      "'" + plain.substr(0, at) + escaped + plain.substr(at) + "'")
                << int(special.c) << " at " << at;
        }
    }
}

// The same escapes as QuotedText, without the quotes. A tab, and a backslash before s, pass
// unchanged, and EscapedScriptTextSize must predict the escaped length of each text.
TEST(EscapeScriptText, QuotesAndLineBreaks)
{
    EXPECT_EQ(EscapeScriptText("a\r\nb"), "a\\nb");
    EXPECT_EQ(EscapeScriptText("it's \"x\""), "it\\'s \\x22x\\x22");
    EXPECT_EQ(EscapeScriptText("back\\slash\t"), "back\\slash\t");
    EXPECT_EQ(EscapeScriptText("\r"), "");
    for (const char *text : {"a\r\nb", "it's \"x\"", "back\\slash\t", "\r", ""})
        EXPECT_EQ(EscapedScriptTextSize(text), EscapeScriptText(text).size()) << text;
}

// Untokenized, a token is the word and then its value; tokenized, the keyword and a boolean value
// become their table tokens, as "Block" becomes 11 and false becomes 0. A nonzero boolean counts
// as True, and a value equal to its default gives nothing. Both the name=value and the space forms
// are checked, since 3d, with the same flags as hMargin, still takes the space.
TEST_F(EmitterTest, TokenBuilders)
{
    const struct {
        std::string actual;
        std::string expected;
    } cases[] = {
        {BoolToken(keywords, "Block", false, 5, 0, false, false), "Block True "},
        {BoolToken(keywords, "Block", true, 0, 1, false, true), "11 0 "},
        {BoolToken(keywords, "Block", false, 1, 1, false, false), ""},
        {LongToken(keywords, "hMargin", false, 10, 5, true), "hMargin=10 "},
        {LongToken(keywords, "3d", false, 10, 5, true), "3d 10 "},
        {LongToken(keywords, "FontSize", true, 12, 11, false), "5 12 "},
        {StringToken(keywords, "mode", false, "it's", "", true), "mode=it\\'s "},
        {QuotedToken(keywords, "Text", false, "a\"b", "", false), "Text 'a\\x22b' "},
        {QuotedToken(keywords, "Text", true, "", "", false), ""},
        {ColorToken(keywords, "Color", false, MakeColor(255, 128, 0), 0, false), "Color 0xFF8000 "},
        {ColorToken(keywords, "Color", true, MakeColor(1, 2, 3), 0, false), "7 0x010203 "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// An untokenized statement reads "Set name=value ;" and a tokenized one "7 name value ;", where 7
// is the token for Set and the parameter name stays a word. Booleans become False or 0, and a
// value equal to its default gives an empty string.
TEST_F(EmitterTest, SetStatementsInBothModes)
{
    const struct {
        std::string actual;
        std::string expected;
    } cases[] = {
        {SetLongStatement(keywords, "hMargin", false, 10, 5), "Set hMargin=10 ;"},
        {SetLongStatement(keywords, "hMargin", true, 10, 5), "7 hMargin 10 ;"},
        {SetLongStatement(keywords, "hMargin", true, 5, 5), ""},
        {SetBoolStatement(keywords, "highlight", false, 0, 1), "Set highlight=False ;"},
        {SetBoolStatement(keywords, "highlight", true, 0, 1), "7 highlight 0 ;"},
        {SetStringStatement(keywords, "mode", false, "FadePage", ""), "Set mode=FadePage ;"},
        {SetStringStatement(keywords, "mode", true, "2", ""), "7 mode 2 ;"},
        {SetQuotedStatement(keywords, "title", false, "x'y", ""), "Set title='x\\'y' ;"},
        {SetColorStatement(keywords, "bgColor", false, MakeColor(0, 0, 255), 0x88BD88),
         "Set bgColor=0x0000FF ;"},
        {SetColorStatement(keywords, "bgColor", true, 0x88BD88, 0x88BD88), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// In tokenized output only keywords left as words are recorded: "Text" used as a parameter name
// stays a word and is recorded with its token 2. Untokenized, the statement writes the words Set
// and False, so both are recorded.
TEST_F(EmitterTest, OnlyUntokenizedKeywordsAreRecorded)
{
    SetBoolStatement(keywords, "highlight", true, 0, 1);
    SetLongStatement(keywords, "Text", true, 1, 0); // a parameter name that is a keyword
    EXPECT_EQ(keywords.GetTokenList(false), "text,2");

    keywords.ClearUsedTokens();
    SetBoolStatement(keywords, "highlight", false, 0, 1);
    EXPECT_EQ(keywords.GetTokenList(false), "false,0,set,7");
}

} // namespace
} // namespace tickora
