// The headline statement: its items, each left out at the applet's default, the link handlers
// and the text of any children. This runs once per headline of a page, so it appends into one
// string instead of joining temporaries.
#include "content/objectheadline.h"

#include "content/application.h"
#include "content/document.h"
#include "core/keywordtable.h"
#include "core/oledate.h"
#include "core/paramemitter.h"

#include <ctime>

namespace tickora {

namespace {

// Texts of a statement longer than this, together, are measured first to make its room at once.
constexpr std::size_t kLongStatement = 4096;

// "%Y/%m/%d" of the date part; empty (so not written) for a null or unusable date.
std::string FormatDate(const OleDate &date)
{
    std::tm parts{};
    if (date.status != OleDate::Valid || !OleDateToTm(date, parts))
        return {};
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y/%m/%d", &parts);
    return std::string(buffer, n);
}

const char *Pick(std::int32_t value, std::initializer_list<const char *> words)
{
    if (value < 0 || static_cast<std::size_t>(value) >= words.size())
        return "";
    return words.begin()[value];
}

void AppendClick(std::string &out, KeywordTable &words, bool tokenize, std::string_view url,
                 std::string_view target)
{
    words.AppendTokenized(out, "Internet", tokenize);
    out += ' ';
    AppendQuotedText(out, url);
    out += ' ';
    AppendQuotedText(out, target.empty() ? std::string_view("_self") : target);
    out += "; ";
}

void AppendOver(std::string &out, KeywordTable &words, bool tokenize, std::string_view status)
{
    words.AppendTokenized(out, "Output", tokenize);
    out += " 0 ";
    AppendQuotedText(out, status);
    out += "; ";
}

} // namespace

std::string ObjectHeadline::GetScript(const std::string &childrenText, const std::string &inherited,
                                      bool tokenize)
{
    std::string out;
    AppendScript(out, childrenText, inherited, tokenize);
    return out;
}

void ObjectHeadline::AppendScript(std::string &out, const std::string &childrenText,
                                  const std::string &, bool tokenize)
{
    if (type == TypeImage && image.empty())
        return;
    Document &doc = *GetDocument();
    KeywordTable &words = doc.App().Keywords();
    auto word = [&](const char *keyword) {
        return *keyword ? words.Tokenize(keyword, tokenize) : std::string();
    };

    const std::string_view shownText = text.empty() ? std::string_view(" ") : text.view();
    // A long text gets its room at once, so it is not copied again and again as it grows: it may
    // be most of the page, and escaping may make it several times longer. A short one is
    // appended as it comes: the buffer, shared by a page's statements, already has the room.
    if (shownText.size() + url.size() + status.size() > kLongStatement)
        out.reserve(out.size() + 128 + (type == TypeText ? EscapedScriptTextSize(shownText) : 0)
                    + fontName.size() + 2 * (url.size() + target.size()) + 2 * status.size()
                    + childrenText.size());
    words.AppendTokenized(out, "Headline", tokenize);
    out += ' ';
    if (type != TypeText)
        AppendStringToken(out, words, "Type", tokenize,
                          word(Pick(type, {"", "TypeImage", "TypeLine"})), {}, false);
    if (alignment != 0)
        AppendStringToken(out, words, "Align", tokenize,
                          word(Pick(alignment, {"", "AlignCenter", "AlignRight", "AlignJustify"})),
                          {}, false);
    AppendColorToken(out, words, "Color", tokenize, color, 0x000000, false);
    AppendBoolToken(out, words, "Block", tokenize, block, 1, false, tokenize);
    if (type == TypeImage)
        AppendLongToken(out, words, "Image", tokenize, doc.AddImage(image), -1, false);
    if (type == TypeText)
        AppendQuotedToken(out, words, "Text", tokenize, shownText, {}, false);
    AppendQuotedToken(out, words, "Font", tokenize, fontName, "Arial", false);
    AppendLongToken(out, words, "FontSize", tokenize, fontSize, 11, false);
    AppendLongToken(out, words, "FontStyle", tokenize, (bold ? 1 : 0) + (italic ? 2 : 0), 0, false);
    if (useExpiryDate)
        AppendQuotedToken(out, words, "Expires", tokenize, FormatDate(expiryDate), {}, false);
    if (useCommenceDate)
        AppendQuotedToken(out, words, "Commences", tokenize, FormatDate(commenceDate), {}, false);
    long dayBits = 0;
    for (int i = 0; i < 7; ++i) {
        if (days[i] == 1)
            dayBits |= 1L << i;
    }
    AppendLongToken(out, words, "Days", tokenize, dayBits, 127, false);

    if (!url.empty() && block) {
        words.AppendTokenized(out, "OnClicked", tokenize);
        out += " {";
        AppendClick(out, words, tokenize, url, target);
        out += "} ";
        if (!status.empty()) {
            words.AppendTokenized(out, "OnOver", tokenize);
            out += " {";
            AppendOver(out, words, tokenize, status);
            out += "} ";
        }
    }
    out += childrenText;
    out += "; ";
}

void ObjectHeadline::NumberImages()
{
    // As GetScript: an image headline without a file writes nothing.
    if (type == TypeImage && !image.empty())
        GetDocument()->AddImage(image);
}

std::string ObjectHeadline::GetChildScript(const Node *child, bool tokenize)
{
    std::string out;
    if (!child)
        return out;
    KeywordTable &words = GetDocument()->App().Keywords();
    if (child->name == "EventClicked" && !url.empty())
        AppendClick(out, words, tokenize, url, target);
    else if (child->name == "EventOver" && !status.empty())
        AppendOver(out, words, tokenize, status);
    return out;
}

} // namespace tickora
