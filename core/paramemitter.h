#pragma once
// The text builders of generation: parameter writers in the page form (PARAM elements) and the
// input-file form (name=value lines), the escapes applied to whole parameter blocks, and the
// script token and "Set" statement builders every node uses. Each keyword goes through the
// tokenizer, so the used-keyword record sees everything written as a word.

#include "core/types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tickora {

class KeywordTable;
class TextSink;

// Output form of a parameter: page form writes PARAM elements, anything else name=value lines.
enum ParamMode : int { PageMode = 0, InputFileMode = 1 };

// Line feed -> "\n", carriage return dropped, double quote -> "\x22", single quote -> "\'".
std::string EscapeScriptText(const std::string &text);
// How long EscapeScriptText(text) is, to make room before appending a long text.
std::size_t EscapedScriptTextSize(std::string_view text);
// Appends EscapeScriptText(text) to `out` without a copy of its own.
void AppendScriptText(std::string &out, const std::string &text);
// "&#<digit>" -> "&amp#<digit>" (page form), so the browser hands the applet the characters.
std::string EscapeCharRefs(const std::string &text);
// Every backslash doubled (input-file form).
std::string DoubleBackslashes(const std::string &text);

// Parameter writers: one parameter with its CR LF line end, or empty when value == default.
std::string WriteStringParam(int mode, const std::string &name, const std::string &value,
                             const std::string &defaultValue, bool escape);
std::string WriteLongParam(int mode, const std::string &name, long value, long defaultValue);
std::string WriteIntParam(int mode, const std::string &name, int value, int defaultValue);
std::string WriteColorParam(int mode, const std::string &name, Color value, Color defaultValue);
// A value of any length as numbered parameters "<base>0", "<base>1"... of at most 198
// characters each, framed by "+".
std::string SplitParam(const std::string &baseName, const std::string &value, int mode);

// Appending forms of the writers above, for the builders that produce long texts.
void AppendStringParam(std::string &out, int mode, const std::string &name,
                       const std::string &value);
void AppendSplitParam(std::string &out, const std::string &baseName, const std::string &value,
                      int mode);
// The same with the block escape of the form (EscapeCharRefs in page form, DoubleBackslashes in
// input-file form) applied to each piece. Equal to escaping the whole block afterwards, since no
// escaped sequence can span the "+" marks and the parameter syntax holds no "&" or backslash.
void AppendSplitParamEscaped(std::string &out, const std::string &baseName,
                             const std::string &value, int mode);

// AppendSplitParamEscaped for a value that arrives in pieces: each parameter goes to `out` as
// soon as its bytes are in, so neither the value nor the block is ever held whole. The result is
// the same however the value is cut into pieces.
class SplitParamWriter
{
public:
    SplitParamWriter(TextSink &out, std::string baseName, int mode);
    void Append(const char *data, std::size_t size);
    void Append(const std::string &text) { Append(text.data(), text.size()); }
    // Writes what is left as the last parameter.
    void Finish();

private:
    void WritePieces(bool last);
    void WriteParam(const char *data, std::size_t size);

    TextSink &out;
    std::string baseName;
    int mode;
    int counter = 0;
    std::string pending; // value bytes not yet written
    std::string param;   // the parameter being framed
    std::string head;    // "<PARAM NAME=<base>" or "<base>", the start of every parameter
};

// Script tokens: "name<sep>value " or empty when value == default. The separator is "=" when
// `useEquals` is set and the name does not begin with a digit, else a space.
std::string BoolToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                      long value, long defaultValue, bool useEquals, bool tokenizeValue);
std::string LongToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                      long value, long defaultValue, bool useEquals);
std::string StringToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                        const std::string &value, const std::string &defaultValue, bool useEquals);
std::string QuotedToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                        std::string_view value, std::string_view defaultValue, bool useEquals);
// QuotedToken appended to `out`, for a value that may be most of a page: no copy of the token is
// built apart.
void AppendQuotedToken(std::string &out, KeywordTable &keywords, std::string_view name,
                       bool tokenizeName, std::string_view value, std::string_view defaultValue,
                       bool useEquals);
std::string ColorToken(KeywordTable &keywords, const std::string &name, bool tokenizeName,
                       Color value, Color defaultValue, bool useEquals);
// The same tokens appended to `out`: a statement written for every headline of a page builds no
// temporary for each of its tokens.
void AppendBoolToken(std::string &out, KeywordTable &keywords, std::string_view name,
                     bool tokenizeName, long value, long defaultValue, bool useEquals,
                     bool tokenizeValue);
void AppendLongToken(std::string &out, KeywordTable &keywords, std::string_view name,
                     bool tokenizeName, long value, long defaultValue, bool useEquals);
void AppendStringToken(std::string &out, KeywordTable &keywords, std::string_view name,
                       bool tokenizeName, const std::string &value, const std::string &defaultValue,
                       bool useEquals);
void AppendColorToken(std::string &out, KeywordTable &keywords, std::string_view name,
                      bool tokenizeName, Color value, Color defaultValue, bool useEquals);

// "Set <token>;" statements, or empty when value == default. With `tokenize` the verb and the
// boolean words become tokens and the name is separated by a space; without, by "=".
std::string SetBoolStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                             long value, long defaultValue);
std::string SetLongStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                             long value, long defaultValue);
std::string SetStringStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                               const std::string &value, const std::string &defaultValue);
std::string SetQuotedStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                               const std::string &value, const std::string &defaultValue);
std::string SetColorStatement(KeywordTable &keywords, const std::string &name, bool tokenize,
                              Color value, Color defaultValue);

// A text between single quotes as every statement carries one, escaped so that it reads back
// exactly as typed: the escapes of EscapeScriptText, and a backslash that the reader would take
// for the start of an escape, or that stands last, written "\x5c".
void AppendQuotedText(std::string &out, std::string_view text);
std::string QuotedText(std::string_view text);

// Small formatting pieces shared by the node writers.
void AppendLong(std::string &out, long value);
void AppendHexColor(std::string &out, Color value); // six upper-case digits, red first

} // namespace tickora
