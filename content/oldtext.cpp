/*
 * Rewrites old headline text in a single left-to-right pass. A backslash or percent sign followed
 * by another character consumes both characters; every other character is copied as it is.
 * Backslash pairs give a form feed, CR LF, a tab, nothing (for \r), or a lone backslash that drops
 * the next character. Percent pairs become ${date.…} tokens or are dropped when unknown. A
 * backslash or percent sign at the very end is copied unchanged.
 */
#include "content/oldtext.h"

namespace tickora {

namespace {

// The replacement of an old "%x" code; nullptr drops the pair.
const char *PercentReplacement(char code)
{
    // "%%" gives "%", "%Y" gives "${date.%Y}", and an unknown code such as "%q" returns nullptr,
    // so the pair disappears.
    switch (code) {
    case '%':
        return "%";
    case 'A':
        return "${date.%B}";
    case 'H':
        return "${date.%H}";
    case 'T':
        return "${date.%H:%M:%S %p}";
    case 'W':
        return "${date.%A}";
    case 'Y':
        return "${date.%Y}";
    case 'a':
        return "${date.%m}";
    case 'c':
        return "${date.%d/%m/%y}";
    case 'd':
        return "${date.%d}";
    case 'g':
        return "${date.%c}";
    case 'h':
        return "${date.%I}";
    case 'l':
        return "${date.%c}";
    case 'm':
        return "${date.%M}";
    case 's':
        return "${date.%S}";
    case 't':
        return "${date.%I:%M:%S %p}";
    case 'w':
        return "${date.%w}";
    case 'y':
        return "${date.%y}";
    default:
        return nullptr;
    }
}

} // namespace

std::string ConvertOldText(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    // The source character consumed last: a percent sign right after a backslash or a percent
    // sign (including the second character of a rewritten pair) is literal.
    char previous = '\0';
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        // For example, "a\nb" becomes "a\r\nb", and "\x" becomes "\" with the x dropped.
        if (c == '\\' && i + 1 < n) {
            const char next = text[i + 1];
            switch (next) {
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += "\r\n";
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                break;
            default:
                out += '\\';
                break;
            }
            // previous is set to the second character of the pair, so that the next percent sign
            // can check it.
            previous = next;
            i += 2;
            continue;
        }
        // A percent sign right after a consumed '%' or '\' is copied literally. For example,
        // "%%%Y" gives "%" from the pair, then a literal "%", then "Y", so the result is "%%Y".
        if (c == '%' && i + 1 < n && previous != '\\' && previous != '%') {
            const char next = text[i + 1];
            if (const char *replacement = PercentReplacement(next))
                out += replacement;
            previous = next;
            i += 2;
            continue;
        }
        // Plain characters are copied one at a time and become previous.
        out += c;
        previous = c;
        ++i;
    }
    return out;
}

} // namespace tickora
