#pragma once
// The applet script's keywords and their short numeric tokens, and the record of which keywords
// a build used while it wrote words instead of tokens (for the "Tokens" parameter).

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tickora {

class KeywordTable
{
public:
    KeywordTable() = default;
    // Not copied: the record of seen words points into the table.
    KeywordTable(const KeywordTable &) = delete;
    KeywordTable &operator=(const KeywordTable &) = delete;

    // Stores the pair under the lower-case keyword, replacing an earlier token.
    void AddToken(const std::string &keyword, const std::string &token);
    void AddScriptWords();  // the 37 words of the script language
    void AddProjectWords(); // the 43 words of the headline applet

    // With `replace` the word's token if it is a keyword, else the word. Without, the word
    // itself, and a keyword is recorded as used.
    std::string Tokenize(std::string_view word, bool replace);
    // Tokenize's result appended to `out`, without a copy of its own.
    void AppendTokenized(std::string &out, std::string_view word, bool replace);
    void ClearUsedTokens();
    // "keyword,token,keyword,token..." for all keywords or for the used ones.
    std::string GetTokenList(bool all) const;

    std::size_t Size() const { return table.size(); }
    void Clear();

private:
    // What Tokenize gives: `word` itself or the entry's token.
    std::string_view Lookup(std::string_view word, bool replace);
    void ForgetSeen();
    struct Entry {
        std::string token;
        bool used = false; // went through Tokenize without replacement since the last clear
    };
    // Lower-case keyword -> token; ordered, so the token list comes out the same every time.
    std::map<std::string, Entry> table;
    // Each word as a build writes it -> its entry (null: no keyword). A page asks for the same
    // dozen words for every headline; found here, a word costs one hash instead of a lower-case
    // copy and a walk down the table. The keys are views of `seenWords`, so a word given as a
    // literal is looked up without a string made of it.
    std::unordered_map<std::string_view, Entry *> seen;
    std::deque<std::string> seenWords;
    // The last answers by where the word's characters lie: the program passes the same literals
    // over and over, so most words are found here with a comparison of their few characters
    // (which also keeps a reused buffer holding another word from being taken for the old one).
    struct Recent {
        const char *at = nullptr;
        std::string_view word; // the word as `seen` holds it
        Entry *entry = nullptr;
    };
    static constexpr std::size_t kRecent = 64;
    std::array<Recent, kRecent> recent{};
    static std::size_t RecentSlot(const char *at)
    {
        // The literals lie close together: the address is mixed so that neighbours spread.
        const std::uint64_t mixed = reinterpret_cast<std::uintptr_t>(at) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> 58) % kRecent;
    }
    bool anyUsed = false;
};

} // namespace tickora
