// The keyword table and the record of keywords a build used.
#include "core/keywordtable.h"

#include <utility>

namespace tickora {

namespace {

// ASCII only: keywords are ASCII, and the C library's tolower would let the user's locale decide
// which words count as keywords (and costs a call per character on every script word).
std::string Lower(std::string_view word)
{
    std::string out(word);
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

struct WordToken {
    const char *keyword;
    const char *token;
};

// "W_Resize" lacks the "Cursor" ending on purpose: the applet knows it by that name.
// (The tables keep several entries to a line.)
// clang-format off
const WordToken scriptWords[] = {
    {"Internet", "1"}, {"Timer", "2"}, {"Call", "3"}, {"Audio", "4"}, {"Output", "5"},
    {"Cursor", "6"}, {"Set", "7"}, {"Script", "8"}, {"Read", "9"}, {"Pause", "10"},
    {"Add", "11"}, {"Sub", "12"}, {"Status", "0"}, {"Console", "1"}, {"Yes", "1"},
    {"No", "0"}, {"True", "1"}, {"False", "0"}, {"Play", "0"}, {"Loop", "1"}, {"Stop", "2"},
    {"DefaultCursor", "0"}, {"CrosshairCursor", "1"}, {"TextCursor", "2"},
    {"WaitCursor", "3"}, {"SW_ResizeCursor", "4"}, {"SE_ResizeCursor", "5"},
    {"NW_ResizeCursor", "6"}, {"NE_ResizeCursor", "7"}, {"N_ResizeCursor", "8"},
    {"S_ResizeCursor", "9"}, {"W_Resize", "10"}, {"E_ResizeCursor", "11"},
    {"HandCursor", "12"}, {"MoveCursor", "13"}, {"ZeltaScript", "0"}, {"JavaScript", "1"},
};

const WordToken projectWords[] = {
    {"Headline", "50"}, {"Update", "51"}, {"Type", "0"}, {"Align", "1"}, {"Text", "2"},
    {"Image", "3"}, {"Font", "4"}, {"FontSize", "5"}, {"FontStyle", "6"}, {"Color", "7"},
    {"Days", "8"}, {"Expires", "9"}, {"Commences", "10"}, {"Block", "11"},
    {"OnClicked", "12"}, {"OnOver", "13"}, {"AlignLeft", "0"}, {"AlignCenter", "1"},
    {"AlignRight", "2"}, {"AlignJustify", "3"}, {"AlignTop", "0"}, {"AlignBottom", "2"},
    {"TypeText", "0"}, {"TypeImage", "1"}, {"TypeLine", "2"}, {"ImageNormal", "0"},
    {"ImageTile", "1"}, {"ImageScale", "2"}, {"BorderNone", "0"}, {"BorderFlat", "1"},
    {"BorderBevel", "2"}, {"BorderPoint", "3"}, {"BorderRaised", "4"},
    {"SmoothScroll", "0"}, {"TypedScroll", "1"}, {"FadePage", "2"}, {"TypedPage", "3"},
    {"FadeSingle", "4"}, {"TypedSingle", "5"}, {"SmoothScrollFadeOut", "6"},
    {"SmoothScrollFadeIn", "7"}, {"TypedScrollFadeOut", "8"}, {"TypedScrollFadeIn", "9"},
};
// clang-format on

} // namespace

void KeywordTable::AddToken(const std::string &keyword, const std::string &token)
{
    table[Lower(keyword)].token = token;
    // A word known as no keyword may be one now.
    ForgetSeen();
}

void KeywordTable::AddScriptWords()
{
    for (const WordToken &w : scriptWords)
        AddToken(w.keyword, w.token);
}

void KeywordTable::AddProjectWords()
{
    for (const WordToken &w : projectWords)
        AddToken(w.keyword, w.token);
}

std::string KeywordTable::Tokenize(std::string_view word, bool replace)
{
    return std::string(Lookup(word, replace));
}

void KeywordTable::AppendTokenized(std::string &out, std::string_view word, bool replace)
{
    out += Lookup(word, replace);
}

std::string_view KeywordTable::Lookup(std::string_view word, bool replace)
{
    // The words come from the program's own tables, so few are ever seen; the bound keeps any
    // other caller from growing the record without end.
    constexpr std::size_t kMaxSeen = 1024;
    Entry *entry = nullptr;
    Recent &last = recent[RecentSlot(word.data())];
    if (last.at == word.data() && last.word == word) {
        entry = last.entry;
    } else {
        const auto known = seen.find(word);
        if (known != seen.end()) {
            entry = known->second;
            last = Recent{word.data(), known->first, entry};
        } else {
            const auto found = table.find(Lower(word));
            entry = found == table.end() ? nullptr : &found->second;
            if (seen.size() < kMaxSeen) {
                seenWords.emplace_back(word);
                seen.emplace(seenWords.back(), entry);
                last = Recent{word.data(), seenWords.back(), entry};
            }
        }
    }
    if (!entry)
        return word;
    if (replace)
        return entry->token;
    entry->used = true;
    anyUsed = true;
    return word;
}

void KeywordTable::ClearUsedTokens()
{
    if (!anyUsed)
        return;
    for (auto &entry : table)
        entry.second.used = false;
    anyUsed = false;
}

std::string KeywordTable::GetTokenList(bool all) const
{
    std::string list;
    for (const auto &entry : table) {
        if (!all && !entry.second.used)
            continue;
        if (!list.empty())
            list += ',';
        list += entry.first;
        list += ',';
        list += entry.second.token;
    }
    return list;
}

void KeywordTable::ForgetSeen()
{
    recent.fill(Recent{});
    seen.clear();
    seenWords.clear();
}

void KeywordTable::Clear()
{
    ForgetSeen();
    table.clear();
    anyUsed = false;
}

} // namespace tickora
