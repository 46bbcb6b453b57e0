// Parameter and script text builders. Everything appends to growable strings and formats numbers
// with std::to_chars: a page for a large project is built from hundreds of thousands of these
// pieces, and printf-style formatting through temporaries would dominate its cost.
#include "core/paramemitter.h"

#include "core/keywordtable.h"
#include "core/textsink.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace tickora {

namespace {

const char hexDigits[] = "0123456789ABCDEF";
const char lineEnd[] = "\r\n";
constexpr std::size_t pieceLength = 198;

void AppendHexByte(std::string &out, int byte)
{
    out += hexDigits[(byte >> 4) & 0xF];
    out += hexDigits[byte & 0xF];
}

void AppendParamHead(std::string &out, int mode, const std::string &name)
{
    if (mode == PageMode) {
        out += "<PARAM NAME=";
        out += name;
        out += " VALUE=";
    } else {
        out += name;
        out += '=';
    }
}

void AppendParamTail(std::string &out, int mode)
{
    if (mode == PageMode)
        out += '>';
    out += lineEnd;
}

// The script-text escape of one character: line feed "\n", carriage return dropped, double quote
// "\x22", single quote "\'".
void AppendEscapedChar(std::string &out, char c)
{
    switch (c) {
    case '\n':
        out += "\\n";
        break;
    case '\r':
        break;
    case '"':
        out += "\\x22";
        break;
    case '\'':
        out += "\\'";
        break;
    default:
        out += c;
    }
}

// Whether a character of a script text needs more than a plain copy (an escape of its own, or,
// for a backslash, a look at what follows).
struct SpecialChars {
    bool table[256] = {};
    constexpr SpecialChars()
    {
        for (unsigned char c : {'\n', '\r', '"', '\'', '\\'})
            table[c] = true;
    }
    bool operator()(char c) const { return table[static_cast<unsigned char>(c)]; }
};
constexpr SpecialChars isSpecial;

// The length of the run of plain characters at text[i, n).
std::size_t PlainRun(const char *text, std::size_t i, std::size_t n)
{
    std::size_t end = i;
    while (end < n && !isSpecial(text[end]))
        ++end;
    return end - i;
}

void AppendEscaped(std::string &out, const std::string &text)
{
    // Runs of plain characters are copied whole: a headline is mostly plain text.
    const char *const data = text.data();
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        if (isSpecial(data[i])) {
            AppendEscapedChar(out, data[i++]);
            continue;
        }
        const std::size_t run = PlainRun(data, i, n);
        out.append(data + i, run);
        i += run;
    }
}

// The escapes above, and a backslash written "\x5c" where the reader would otherwise take it for
// the start of an escape ("\n", "\x..") or for one before the closing quote: a path such as
// 'C:\temp\' or a text holding "\new" then reads back as typed. Texts without a backslash come out
// exactly as AppendEscaped writes them.
void AppendQuotedEscaped(std::string &out, std::string_view text)
{
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (!isSpecial(c)) {
            // Up to the next character that needs a look; the loop steps past it.
            const std::size_t run = PlainRun(text.data(), i, n);
            out.append(text.data() + i, run);
            i += run - 1;
            continue;
        }
        if (c != '\\') {
            AppendEscapedChar(out, c);
            continue;
        }
        // What the reader sees next: carriage returns are dropped.
        std::size_t next = i + 1;
        while (next < n && text[next] == '\r')
            ++next;
        const char after = next < n ? text[next] : '\0';
        if (next == n || after == 'n' || after == 'x' || after == 'X')
            out += "\\x5c";
        else
            out += c;
    }
}

// Writes every double quote in out[from, end) as "&quot;": in a page, one would end the PARAM
// attribute and turn the rest of the value into markup.
void QuotesToEntities(std::string &out, std::size_t from)
{
    std::size_t quote = out.find('"', from);
    if (quote == std::string::npos)
        return;
    std::string tail = out.substr(quote);
    out.resize(quote);
    for (char c : tail) {
        if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
}

} // namespace

void AppendQuotedText(std::string &out, std::string_view text)
{
    out += '\'';
    AppendQuotedEscaped(out, text);
    out += '\'';
}

std::string QuotedText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    AppendQuotedText(out, text);
    return out;
}

void AppendLong(std::string &out, long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void AppendHexColor(std::string &out, Color value)
{
    AppendHexByte(out, RedOf(value));
    AppendHexByte(out, GreenOf(value));
    AppendHexByte(out, BlueOf(value));
}

std::size_t EscapedScriptTextSize(std::string_view text)
{
    std::size_t size = text.size();
    for (char c : text) {
        if (c == '"')
            size += 3;
        else if (c == '\n' || c == '\'')
            size += 1;
        else if (c == '\r')
            size -= 1;
    }
    return size;
}

std::string EscapeScriptText(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    AppendEscaped(out, text);
    return out;
}

namespace {

// Appends text[0, n) with every "&#<digit>" turned into "&amp#<digit>", copying the runs
// between ampersands in one piece: the block of a large page is megabytes.
void AppendCharRefsEscaped(std::string &out, const char *text, std::size_t n)
{
    std::size_t done = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const void *found = std::memchr(text + i, '&', n - i);
        if (!found)
            break;
        i = static_cast<std::size_t>(static_cast<const char *>(found) - text);
        if (i + 3 <= n && text[i + 1] == '#' && text[i + 2] >= '0' && text[i + 2] <= '9') {
            out.append(text + done, i - done);
            out += "&amp";
            done = i + 1;
        }
    }
    out.append(text + done, n - done);
}

void AppendBackslashesDoubled(std::string &out, const char *text, std::size_t n)
{
    std::size_t done = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const void *found = std::memchr(text + i, '\\', n - i);
        if (!found)
            break;
        i = static_cast<std::size_t>(static_cast<const char *>(found) - text);
        out.append(text + done, i + 1 - done);
        out += '\\';
        done = i + 1;
    }
    out.append(text + done, n - done);
}

} // namespace

std::string EscapeCharRefs(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 16);
    AppendCharRefsEscaped(out, text.data(), text.size());
    return out;
}

std::string DoubleBackslashes(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 16);
    AppendBackslashesDoubled(out, text.data(), text.size());
    return out;
}

void AppendStringParam(std::string &out, int mode, const std::string &name,
                       const std::string &value)
{
    AppendParamHead(out, mode, name);
    if (mode == PageMode) {
        out += '"';
        const std::size_t start = out.size();
        out += value;
        QuotesToEntities(out, start);
        out += '"';
    } else {
        out += value;
    }
    AppendParamTail(out, mode);
}

std::string WriteStringParam(int mode, const std::string &name, const std::string &value,
                             const std::string &defaultValue, bool escape)
{
    if (value == defaultValue)
        return {};
    std::string out;
    AppendStringParam(out, mode, name, escape ? EscapeScriptText(value) : value);
    return out;
}

std::string WriteLongParam(int mode, const std::string &name, long value, long defaultValue)
{
    if (value == defaultValue)
        return {};
    std::string out;
    AppendParamHead(out, mode, name);
    AppendLong(out, value);
    AppendParamTail(out, mode);
    return out;
}

std::string WriteIntParam(int mode, const std::string &name, int value, int defaultValue)
{
    return WriteLongParam(mode, name, value, defaultValue);
}

std::string WriteColorParam(int mode, const std::string &name, Color value, Color defaultValue)
{
    if (value == defaultValue)
        return {};
    std::string out;
    AppendParamHead(out, mode, name);
    AppendHexColor(out, value);
    AppendParamTail(out, mode);
    return out;
}

namespace {

// Writes the numbered parameters straight into `out`; `appendValue` copies (and escapes) each
// piece, so no piece is ever held in a string of its own.
// Where the piece that starts at `pos` ends: after 198 bytes, or before a UTF-8 character that
// those bytes would cut in two. A browser decodes every parameter on its own, so a split
// character would reach the applet as two replacement characters. Bytes that are not UTF-8
// (text from an 8-bit code page) are cut as they fall.
std::size_t PieceEnd(const char *value, std::size_t size, std::size_t pos)
{
    const std::size_t end = pos + std::min(pieceLength, size - pos);
    if (end >= size)
        return end;
    auto byte = [value](std::size_t i) { return static_cast<unsigned char>(value[i]); };
    std::size_t lead = end;
    for (int i = 0; i < 3 && lead > pos + 1 && (byte(lead) & 0xC0) == 0x80; ++i)
        --lead;
    if (lead == end)
        return end;
    const unsigned char c = byte(lead);
    const std::size_t length = (c & 0xE0) == 0xC0 ? 2
        : (c & 0xF0) == 0xE0                      ? 3
        : (c & 0xF8) == 0xF0                      ? 4
                                                  : 0;
    if (length == 0 || lead + length <= end || lead + length > size)
        return end;
    for (std::size_t i = lead + 1; i < lead + length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return end; // not a UTF-8 character: 8-bit text
    }
    return lead;
}

template<class AppendValue>
void AppendPieces(std::string &out, const std::string &baseName, const std::string &value, int mode,
                  AppendValue appendValue)
{
    const std::size_t n = value.size();
    std::string name;
    int counter = 0;
    for (std::size_t pos = 0, next = 0; pos < n; pos = next) {
        next = PieceEnd(value.data(), n, pos);
        const std::size_t length = next - pos;
        name = baseName;
        AppendLong(name, counter++);
        AppendParamHead(out, mode, name);
        if (mode == PageMode)
            out += '"';
        out += '+';
        const std::size_t start = out.size();
        appendValue(out, value.data() + pos, length);
        if (mode == PageMode)
            QuotesToEntities(out, start);
        out += '+';
        if (mode == PageMode)
            out += '"';
        AppendParamTail(out, mode);
    }
}

} // namespace

void AppendSplitParam(std::string &out, const std::string &baseName, const std::string &value,
                      int mode)
{
    AppendPieces(out, baseName, value, mode,
                 [](std::string &o, const char *text, std::size_t n) { o.append(text, n); });
}

void AppendSplitParamEscaped(std::string &out, const std::string &baseName,
                             const std::string &value, int mode)
{
    StringSink sink(out);
    SplitParamWriter writer(sink, baseName, mode);
    writer.Append(value);
    writer.Finish();
}

namespace {
// Where a piece may be cut depends on the (at most 4) bytes after it, so that many must have
// come in before a piece is written; bytes are taken in slices of this size, so a long value
// passes through a small buffer.
constexpr std::size_t kLookahead = 4;
constexpr std::size_t kSlice = std::size_t(1) << 16;
} // namespace

SplitParamWriter::SplitParamWriter(TextSink &sink, std::string base, int m)
    : out(sink), baseName(std::move(base)), mode(m)
{
    // What every parameter starts with up to its number (AppendParamHead's), made once.
    head = mode == PageMode ? "<PARAM NAME=" + baseName : baseName;
}

void SplitParamWriter::Append(const char *data, std::size_t size)
{
    while (size > 0) {
        const std::size_t n = std::min(size, kSlice);
        pending.append(data, n);
        data += n;
        size -= n;
        WritePieces(false);
    }
}

void SplitParamWriter::Finish()
{
    WritePieces(true);
}

void SplitParamWriter::WritePieces(bool last)
{
    const char *value = pending.data();
    const std::size_t n = pending.size();
    std::size_t pos = 0;
    while (last ? pos < n : n - pos > pieceLength + kLookahead) {
        const std::size_t next = PieceEnd(value, n, pos);
        WriteParam(value + pos, next - pos);
        pos = next;
    }
    pending.erase(0, pos);
}

void SplitParamWriter::WriteParam(const char *data, std::size_t size)
{
    // As AppendParamHead with the numbered name, then the opening "+".
    param.assign(head);
    AppendLong(param, counter++);
    param.append(mode == PageMode ? " VALUE=\"+" : "=+");
    // The block escape of the form: numeric character references (and double quotes, which
    // would end the attribute) in page form, backslashes in input-file form.
    const std::size_t start = param.size();
    if (mode == PageMode) {
        AppendCharRefsEscaped(param, data, size);
        QuotesToEntities(param, start);
    } else {
        AppendBackslashesDoubled(param, data, size);
    }
    // The closing "+" and AppendParamTail.
    param.append(mode == PageMode ? "+\">\r\n" : "+\r\n");
    out.Write(param.data(), param.size());
}

std::string SplitParam(const std::string &baseName, const std::string &value, int mode)
{
    std::string out;
    if (!value.empty())
        out.reserve(value.size() + (value.size() / pieceLength + 1) * (baseName.size() + 32));
    AppendSplitParam(out, baseName, value, mode);
    return out;
}

void AppendScriptText(std::string &out, const std::string &text)
{
    AppendEscaped(out, text);
}

} // namespace tickora
