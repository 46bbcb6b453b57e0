// The tokens and Set statements of the script text: "name<sep>value " pieces that name a
// setting, through the keyword table, and leave it out where it keeps its default.
#include "core/paramemitter.h"

#include "core/keywordtable.h"

namespace tickora {

namespace {

bool StartsWithDigit(std::string_view name)
{
    return !name.empty() && name[0] >= '0' && name[0] <= '9';
}

// The separator is '=' only when equals are wanted and the name does not begin with a digit. For
// example, "3D" with useEquals gives "3D " and "Width" gives "Width=".
char Separator(std::string_view name, bool useEquals)
{
    return useEquals && !StartsWithDigit(name) ? '=' : ' ';
}

// "name<sep>" with the name passed through the tokenizer.
void AppendTokenHead(std::string &out, KeywordTable &keywords, std::string_view name,
                     bool tokenizeName, bool useEquals)
{
    keywords.AppendTokenized(out, name, tokenizeName);
    out += Separator(name, useEquals);
}

// An empty token gives an empty result, so a setting left at its default never produces a bare
// "Set ;".
std::string Statement(KeywordTable &keywords, bool tokenize, const std::string &token)
{
    if (token.empty())
        return {};
    // The Set keyword is rendered by the keyword table, then a space, then the token, which
    // already ends with its own space, then ';'.
    std::string out = keywords.Tokenize("Set", tokenize);
    out += ' ';
    out += token;
    out += ';';
    return out;
}

} // namespace

// Each Append*Token writes "<name><sep><value> " and adds nothing at all, not even the space, when
// the value equals its default. Because every token ends with a space, tokens appended one after
// another stay separated without the caller adding anything.
void AppendBoolToken(std::string &out, KeywordTable &keywords, std::string_view name,
                     bool tokenizeName, long value, long defaultValue, bool useEquals,
                     bool tokenizeValue)
{
    // The values are compared as longs before they become True or False. With value 2 and default
    // 1, both count as true, yet they differ, so "True" is still written.
    if (value == defaultValue)
        return;
    AppendTokenHead(out, keywords, name, tokenizeName, useEquals);
    // Any nonzero value is written as "True". The value word goes through the tokenizer only when
    // tokenizeValue asks for it, independently of the name.
    keywords.AppendTokenized(out, value != 0 ? "True" : "False", tokenizeValue);
    out += ' ';
}

// Each *Token wrapper builds into a fresh string, so its result is empty exactly when the value
// equals its default.
std::string BoolToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                      long value, long defaultValue, bool useEquals, bool tokenizeValue)
{
    std::string out;
    AppendBoolToken(out, keywords, name, tokenizeName, value, defaultValue, useEquals,
                    tokenizeValue);
    return out;
}

void AppendLongToken(std::string &out, KeywordTable &keywords, std::string_view name,
                     bool tokenizeName, long value, long defaultValue, bool useEquals)
{
    if (value == defaultValue)
        return;
    AppendTokenHead(out, keywords, name, tokenizeName, useEquals);
    // The number is written in whatever form AppendLong gives, with no quoting.
    AppendLong(out, value);
    out += ' ';
}

std::string LongToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                      long value, long defaultValue, bool useEquals)
{
    std::string out;
    AppendLongToken(out, keywords, name, tokenizeName, value, defaultValue, useEquals);
    return out;
}

void AppendStringToken(std::string &out, KeywordTable &keywords, std::string_view name,
                       bool tokenizeName, const std::string &value, const std::string &defaultValue,
                       bool useEquals)
{
    if (value == defaultValue)
        return;
    AppendTokenHead(out, keywords, name, tokenizeName, useEquals);
    // String values go through AppendScriptText, while AppendQuotedToken uses AppendQuotedText.
    // The two differ only in which of those helpers formats the value.
    AppendScriptText(out, value);
    out += ' ';
}

std::string StringToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                        const std::string &value, const std::string &defaultValue, bool useEquals)
{
    std::string out;
    AppendStringToken(out, keywords, name, tokenizeName, value, defaultValue, useEquals);
    return out;
}

void AppendQuotedToken(std::string &out, KeywordTable &keywords, std::string_view name,
                       bool tokenizeName, std::string_view value, std::string_view defaultValue,
                       bool useEquals)
{
    if (value == defaultValue)
        return;
    AppendTokenHead(out, keywords, name, tokenizeName, useEquals);
    AppendQuotedText(out, value);
    out += ' ';
}

std::string QuotedToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                        std::string_view value, std::string_view defaultValue, bool useEquals)
{
    std::string out;
    AppendQuotedToken(out, keywords, name, tokenizeName, value, defaultValue, useEquals);
    return out;
}

void AppendColorToken(std::string &out, KeywordTable &keywords, std::string_view name,
                      bool tokenizeName, Color value, Color defaultValue, bool useEquals)
{
    if (value == defaultValue)
        return;
    AppendTokenHead(out, keywords, name, tokenizeName, useEquals);
    // The "0x" prefix is written here, followed by the digits that AppendHexColor produces.
    out += "0x";
    AppendHexColor(out, value);
    out += ' ';
}

std::string ColorToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                       Color value, Color defaultValue, bool useEquals)
{
    std::string out;
    AppendColorToken(out, keywords, name, tokenizeName, value, defaultValue, useEquals);
    return out;
}

// Set statements never tokenize the name, and they use '=' only when not tokenizing (useEquals is
// !tokenize). For booleans, the value word is tokenized exactly when the statement is.
std::string SetBoolStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                             long value, long defaultValue)
{
    // This early return skips building the token. Statement would also give an empty result for
    // the empty token, so the output is the same either way.
    if (value == defaultValue)
        return {};
    return Statement(keywords, tokenize,
                     BoolToken(keywords, name, false, value, defaultValue, !tokenize, tokenize));
}

std::string SetLongStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                             long value, long defaultValue)
{
    if (value == defaultValue)
        return {};
    return Statement(keywords, tokenize,
                     LongToken(keywords, name, false, value, defaultValue, !tokenize));
}

std::string SetStringStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                               const std::string &value, const std::string &defaultValue)
{
    if (value == defaultValue)
        return {};
    return Statement(keywords, tokenize,
                     StringToken(keywords, name, false, value, defaultValue, !tokenize));
}

std::string SetQuotedStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                               const std::string &value, const std::string &defaultValue)
{
    if (value == defaultValue)
        return {};
    return Statement(keywords, tokenize,
                     QuotedToken(keywords, name, false, value, defaultValue, !tokenize));
}

std::string SetColorStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                              Color value, Color defaultValue)
{
    if (value == defaultValue)
        return {};
    return Statement(keywords, tokenize,
                     ColorToken(keywords, name, false, value, defaultValue, !tokenize));
}

} // namespace tickora
