// The keyword table: the exact tokens the applet expects, case-insensitive look-up and the
// used-keyword record behind the "Tokens" parameter.
#include "core/keywordtable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tickora {
namespace {

// Both word sets are loaded, giving the full table of 80 keywords that these tests count on.
class KeywordTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.AddScriptWords();
        table.AddProjectWords();
    }
    KeywordTable table;
};

std::vector<std::string> SplitCommas(const std::string &text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ','))
        out.push_back(piece);
    return out;
}

// GetTokenList(true) lists every keyword as a word,token pair, so 80 keywords give 160
// comma-separated pieces.
TEST_F(KeywordTableTest, HoldsEightyDistinctKeywords)
{
    EXPECT_EQ(table.Size(), 80u);
    EXPECT_EQ(SplitCommas(table.GetTokenList(true)).size(), 160u);
}

// Token numbers are not unique across the table: "Internet" and "True" both map to "1", and "Stop"
// and "Text" both map to "2".
TEST_F(KeywordTableTest, TokensMatchTheAppletsTable)
{
    const struct {
        const char *word;
        const char *token;
    } cases[] = {
        {"Internet", "1"},
        {"Set", "7"},
        {"Pause", "10"},
        {"Sub", "12"},
        {"False", "0"},
        {"True", "1"},
        {"Stop", "2"},
        {"W_Resize", "10"},
        {"E_ResizeCursor", "11"},
        {"MoveCursor", "13"},
        {"JavaScript", "1"},
        {"ZeltaScript", "0"},
        {"Headline", "50"},
        {"Update", "51"},
        {"Text", "2"},
        {"OnOver", "13"},
        {"AlignJustify", "3"},
        {"AlignBottom", "2"},
        {"TypeLine", "2"},
        {"ImageScale", "2"},
        {"BorderRaised", "4"},
        {"TypedScrollFadeIn", "9"},
        {"Commences", "10"},
        {"Block", "11"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.Tokenize(c.word, true), c.token) << c.word;
}

TEST_F(KeywordTableTest, LookUpIgnoresCase)
{
    for (const char *word : {"AlignLeft", "ALIGNLEFT", "alignleft", "aLiGnLeFt"})
        EXPECT_EQ(table.Tokenize(word, true), "0") << word;
}

TEST_F(KeywordTableTest, NonKeywordsPassUnchangedAndAreNeverRecorded)
{
    // W_ResizeCursor is not a keyword although W_Resize and E_ResizeCursor are, so look-up matches
    // whole words only; the empty string also passes through unchanged.
    for (const char *word : {"refresh", "OnStart", "W_ResizeCursor", "hMargin", ""}) {
        EXPECT_EQ(table.Tokenize(word, true), word);
        EXPECT_EQ(table.Tokenize(word, false), word);
    }
    // None of the words above is a keyword, so neither call recorded anything.
    EXPECT_EQ(table.GetTokenList(false), "");
}

TEST_F(KeywordTableTest, UntokenizedKeywordsAreRecordedOnceInLowerCase)
{
    // Left untokenized, a keyword comes back as written but is recorded in lower case. "TEXT" and
    // "Text" make one entry, and the list here puts "text" before "type".
    EXPECT_EQ(table.Tokenize("Type", false), "Type");
    table.Tokenize("TEXT", false);
    table.Tokenize("Text", false);
    table.Tokenize("Headline", true); // replaced words are not recorded
    EXPECT_EQ(table.GetTokenList(false), "text,2,type,0");

    table.ClearUsedTokens();
    EXPECT_EQ(table.GetTokenList(false), "");
    // The whole table stays available after the record is emptied.
    EXPECT_EQ(SplitCommas(table.GetTokenList(true)).size(), 160u);
}

TEST_F(KeywordTableTest, AddTokenReplacesAnEarlierToken)
{
    // The new token replaces the old one under a case-insensitive match, and the keyword count
    // stays at 80.
    table.AddToken("HEADLINE", "99");
    EXPECT_EQ(table.Tokenize("headline", true), "99");
    EXPECT_EQ(table.Size(), 80u);
}

} // namespace
} // namespace tickora
