#include "feedtext.h"

#include <QHash>
#include <QStringView>

#include <array>

namespace tickora {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The Latin-1 names in code point order from U+00A0.
constexpr std::array<const char *, 96> kLatin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct NamedCharacter {
    const char *name;
    char32_t codePoint;
};

// Beyond Latin-1, the names that blog platforms and news systems actually write: typography,
// currency, arrows. A name not here stays in the text as written, which shows the reader
// exactly what the feed said.
constexpr NamedCharacter kOtherNames[] = {
    {"quot", 0x22},     {"amp", 0x26},      {"apos", 0x27},    {"lt", 0x3C},
    {"gt", 0x3E},       {"OElig", 0x152},   {"oelig", 0x153},  {"Scaron", 0x160},
    {"scaron", 0x161},  {"Yuml", 0x178},    {"fnof", 0x192},   {"circ", 0x2C6},
    {"tilde", 0x2DC},   {"ensp", 0x2002},   {"emsp", 0x2003},  {"thinsp", 0x2009},
    {"zwnj", 0x200C},   {"zwj", 0x200D},    {"lrm", 0x200E},   {"rlm", 0x200F},
    {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018}, {"rsquo", 0x2019},
    {"sbquo", 0x201A},  {"ldquo", 0x201C},  {"rdquo", 0x201D}, {"bdquo", 0x201E},
    {"dagger", 0x2020}, {"Dagger", 0x2021}, {"bull", 0x2022},  {"hellip", 0x2026},
    {"permil", 0x2030}, {"prime", 0x2032},  {"Prime", 0x2033}, {"lsaquo", 0x2039},
    {"rsaquo", 0x203A}, {"oline", 0x203E},  {"frasl", 0x2044}, {"euro", 0x20AC},
    {"trade", 0x2122},  {"larr", 0x2190},   {"uarr", 0x2191},  {"rarr", 0x2192},
    {"darr", 0x2193},   {"harr", 0x2194},   {"minus", 0x2212}, {"times", 0xD7},
    {"deg", 0xB0},      {"hearts", 0x2665}, {"star", 0x2606},  {"check", 0x2713}};

// Numeric references 128-159 name Windows-1252 characters in practice (as HTML reads them), not
// C1 controls: "&#146;" in a feed means a right single quote.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
    0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

const QHash<QString, char32_t> &EntityTable()
{
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> t;
        for (std::size_t i = 0; i < kLatin1Names.size(); ++i)
            t.insert(QString::fromLatin1(kLatin1Names[i]), char32_t(0xA0 + i));
        for (const NamedCharacter &named : kOtherNames)
            t.insert(QString::fromLatin1(named.name), named.codePoint);
        return t;
    }();
    return table;
}

void AppendCodePoint(QString &out, char32_t c)
{
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = kReplacement;
    else if (c >= 0x80 && c <= 0x9F)
        c = kWindows1252High[c - 0x80];
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(char16_t(c));
    }
}

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Decodes the reference starting at text[pos] == '&' into `out`; returns the index after it, or
// pos when there is no reference there (a lone "&" is text).
qsizetype DecodeReference(const QString &text, qsizetype pos, QString &out)
{
    const qsizetype n = text.size();
    qsizetype i = pos + 1;
    if (i < n && text[i] == u'#') {
        ++i;
        const bool hex = i < n && (text[i] == u'x' || text[i] == u'X');
        if (hex)
            ++i;
        const qsizetype digitsStart = i;
        char32_t value = 0;
        while (i < n) {
            const int digit = DigitValue(text[i], hex ? 16 : 10);
            if (digit < 0)
                break;
            // Past the last code point the value only needs to stay out of range.
            if (value <= 0x10FFFF)
                value = value * (hex ? 16 : 10) + char32_t(digit);
            ++i;
        }
        if (i == digitsStart)
            return pos;
        if (i < n && text[i] == u';')
            ++i;
        AppendCodePoint(out, value);
        return i;
    }
    const qsizetype nameStart = i;
    while (i < n && i - nameStart < 32 && text[i].unicode() < 0x80 && text[i].isLetterOrNumber())
        ++i;
    if (i == nameStart || i >= n || text[i] != u';')
        return pos;
    const auto found = EntityTable().constFind(text.mid(nameStart, i - nameStart));
    if (found == EntityTable().constEnd())
        return pos;
    AppendCodePoint(out, *found);
    return i + 1;
}

bool IsTagStart(const QString &text, qsizetype i)
{
    if (i + 1 >= text.size())
        return false;
    const QChar next = text[i + 1];
    return (next.unicode() < 0x80 && next.isLetter()) || next == u'/' || next == u'!'
        || next == u'?';
}

// The index of the '>' that closes the tag opened at `start`, quotes in attribute values taken
// into account, or -1 when the text ends first.
qsizetype TagEnd(const QString &text, qsizetype start)
{
    QChar quote;
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return -1;
}

} // namespace

QString FeedText::FromHtml(const QString &html)
{
    QString text;
    text.reserve(html.size());
    const qsizetype n = html.size();
    qsizetype i = 0;
    // Once a tag runs to the end of the text, so would every later one: they are all text then,
    // and the text is not searched to its end again for each "<".
    bool tagsCanClose = true;
    while (i < n) {
        const QChar c = html[i];
        if (c == u'<' && QStringView(html).mid(i, 4) == u"<!--") {
            const qsizetype end = html.indexOf(u"-->", i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        if (c == u'<' && tagsCanClose && IsTagStart(html, i)) {
            const qsizetype end = TagEnd(html, i);
            if (end < 0) {
                // "a <b" with no end is not a tag a browser would hide either.
                tagsCanClose = false;
                text += c;
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            const bool closing = html[j] == u'/';
            if (closing)
                ++j;
            const qsizetype nameStart = j;
            while (j < end && (html[j].isLetterOrNumber() || html[j] == u'-' || html[j] == u':'))
                ++j;
            const QString name = html.mid(nameStart, j - nameStart).toLower();
            i = end + 1;
            if (!closing && (name == u"script" || name == u"style")) {
                // Their content is program text, never words of the item.
                const qsizetype close = html.indexOf(QStringLiteral("</") + name, i,
                                                     Qt::CaseInsensitive);
                const qsizetype closeEnd = close < 0 ? -1 : TagEnd(html, close);
                i = closeEnd < 0 ? n : closeEnd + 1;
            }
            if (IsBlockElement(name))
                text += u' ';
            continue;
        }
        if (c == u'&') {
            const qsizetype next = DecodeReference(html, i, text);
            if (next != i) {
                i = next;
                continue;
            }
        }
        text += c;
        ++i;
    }
    return FromPlain(text);
}

QString FeedText::FromPlain(const QString &text)
{
    QString line;
    line.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            pendingSpace = !line.isEmpty();
            continue;
        }
        // Controls (from JSON escapes or numeric references) and the invisible soft hyphen have
        // no place in a one-line headline.
        if (c.category() == QChar::Other_Control || c == QChar(0xAD) || c == QChar(0xFEFF)
            || c.isNonCharacter())
            continue;
        if (pendingSpace) {
            line += u' ';
            pendingSpace = false;
        }
        line += c;
    }
    return line;
}

QString FeedText::NamedEntity(const QString &name)
{
    const auto found = EntityTable().constFind(name);
    if (found == EntityTable().constEnd())
        return {};
    QString out;
    AppendCodePoint(out, *found);
    return out;
}

bool FeedText::IsBlockElement(const QString &name)
{
    static const QStringList blocks = {
        QStringLiteral("address"),    QStringLiteral("article"), QStringLiteral("aside"),
        QStringLiteral("blockquote"), QStringLiteral("br"),      QStringLiteral("dd"),
        QStringLiteral("div"),        QStringLiteral("dl"),      QStringLiteral("dt"),
        QStringLiteral("figcaption"), QStringLiteral("figure"),  QStringLiteral("footer"),
        QStringLiteral("h1"),         QStringLiteral("h2"),      QStringLiteral("h3"),
        QStringLiteral("h4"),         QStringLiteral("h5"),      QStringLiteral("h6"),
        QStringLiteral("header"),     QStringLiteral("hr"),      QStringLiteral("img"),
        QStringLiteral("li"),         QStringLiteral("nav"),     QStringLiteral("ol"),
        QStringLiteral("p"),          QStringLiteral("pre"),     QStringLiteral("section"),
        QStringLiteral("table"),      QStringLiteral("td"),      QStringLiteral("th"),
        QStringLiteral("tr"),         QStringLiteral("ul")};
    return blocks.contains(name);
}

} // namespace tickora
