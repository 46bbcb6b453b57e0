// The project's setting statements. Every value equal to the applet's own
// default is left out, so a project at its defaults adds only its children's
// text and the closing update statement.
#include "content/objectproject.h"

#include "content/application.h"
#include "content/document.h"
#include "core/colorutils.h"
#include "core/keywordtable.h"
#include "core/paramemitter.h"

namespace tickora {

namespace {

// Returns the word at an index. An index that is negative or past the list gives "", the same as
// an empty slot; for example, Pick(7, {"a", "b"}) and Pick(-1, {"a", "b"}) both give "".
const char *Pick(std::int32_t value, std::initializer_list<const char *> words)
{
    if (value < 0 || static_cast<std::size_t>(value) >= words.size())
        return "";
    return words.begin()[value];
}

// The coordinates of the up and down scroll buttons, as written to the setting statements.
struct ScrollButtons {
    long upX, upY, downX, downY;
};

// Where the scroll buttons go for the chosen position; "Other" keeps the stored
// coordinates.
ScrollButtons PlaceScrollButtons(const ObjectProject &p)
{
    // Computed in 64 bits: stored values are not range-checked when a file is
    // read.
    const long H = p.height, W = p.width, m = p.hMargin, v = p.vMargin, s = p.scrollSize;
    // d is the inset from each edge. With the member defaults (height 150, width 250, hMargin 5,
    // vMargin 0, scrollSize 10, borderSize 5, frameSize 0), d is 8, left is 13, right is 227, top
    // is 8, bottomUp is 119, bottomDown is 132 and topDown is 21.
    const long d = static_cast<long>(p.borderSize) + p.frameSize + 3;
    const long left = m + d;
    const long right = W - m - d - s;
    const long top = v + d;
    // bottomUp is bottomDown less s and 3, so the up button sits just above the down one; with the
    // defaults this gives 119 against 132.
    const long bottomUp = H - 2 * s - d - v - 3;
    const long bottomDown = H - s - d - v;
    const long topDown = d + s + 3; // the vertical margin does not count here
    // Positions 0–2 use the left column and 3–5 the right. Positions 0 and 3 put up at the top and
    // down at the bottom, 1 and 4 put both at the top, and 2 and 5 put both at the bottom. The
    // default 5 gives up (227,119) and down (227,132).
    switch (p.scrollPosition) {
    case 0:
        return {left, top, left, bottomDown};
    case 1:
        return {left, top, left, topDown};
    case 2:
        return {left, bottomUp, left, bottomDown};
    case 3:
        return {right, top, right, bottomDown};
    case 4:
        return {right, top, right, topDown};
    case 5:
        return {right, bottomUp, right, bottomDown};
    default:
        return {p.scrollUpX, p.scrollUpY, p.scrollDownX, p.scrollDownY};
    }
}

// Appends setting statements, each left out when its value is the applet's
// default.
class Statements
{
public:
    // Holds references to the document, its keyword table and the caller's string, so it must not
    // outlive them; ScriptStatements keeps it local.
    Statements(Document &doc, bool tokenize, std::string &out)
        : doc(doc), words(doc.App().Keywords()), tokenize(tokenize), out(out)
    {
    }

    // Each helper appends whatever the matching Set…Statement returns for the value measured
    // against the given default.
    void Long(const char *name, long value, long defaultValue)
    {
        out += SetLongStatement(words, name, tokenize, value, defaultValue);
    }
    void Bool(const char *name, long value, long defaultValue)
    {
        out += SetBoolStatement(words, name, tokenize, value, defaultValue);
    }
    void Colour(const char *name, Color value, Color defaultValue)
    {
        out += SetColorStatement(words, name, tokenize, value, defaultValue);
    }
    // Enumeration words go through the tokenizer before they become the
    // statement's value.
    void Word(const char *name, const char *word)
    {
        // An empty word, from an empty slot or an out-of-range Pick, becomes an empty value and so
        // equals the empty default passed below.
        const std::string value = *word ? words.Tokenize(word, tokenize) : std::string();
        out += SetStringStatement(words, name, tokenize, value, std::string());
    }
    // An empty image name writes nothing at all. Otherwise doc.AddImage gives the image's number,
    // which is written against the default -1.
    void Image(const char *prefix, const std::string &image, std::int32_t style,
               std::int32_t alignX, std::int32_t alignY, std::int32_t offsetX, std::int32_t offsetY)
    {
        if (image.empty())
            return;
        const std::string p = prefix;
        Long((p + "Image").c_str(), doc.AddImage(image), -1);
        Word((p + "Style").c_str(), Pick(style, {"", "ImageTile", "ImageScale"}));
        // Only style 0 goes on to write alignment and offsets; styles 1 and 2 stop after the style
        // word.
        if (style != 0)
            return;
        // Index 1 is the default slot and is skipped. 0 and 2 give the left/right or top/bottom
        // word, and 3 or more gives "".
        if (alignX != 1)
            Word((p + "AlignX").c_str(), Pick(alignX, {"AlignLeft", "", "AlignRight"}));
        if (alignY != 1)
            Word((p + "AlignY").c_str(), Pick(alignY, {"AlignTop", "", "AlignBottom"}));
        Long((p + "OffsetX").c_str(), offsetX, 0);
        Long((p + "OffsetY").c_str(), offsetY, 0);
    }

private:
    Document &doc;
    KeywordTable &words;
    bool tokenize;
    std::string &out;
};

} // namespace

std::string ObjectProject::GetScript(const std::string &childrenText, const std::string &,
                                     bool tokenize)
{
    // The order is settings, then the children's text, then the closing statement.
    std::string out = ScriptStatements(tokenize);
    out += childrenText;
    out += ScriptEnd(tokenize);
    return out;
}

std::string ObjectProject::ScriptEnd(bool tokenize)
{
    // The closing statement is the Update keyword, tokenized as asked, followed by ';'.
    std::string out = GetDocument()->App().Keywords().Tokenize("Update", tokenize);
    out += ';';
    return out;
}

std::string ObjectProject::ScriptStatements(bool tokenize)
{
    std::string out;
    Statements set(*GetDocument(), tokenize, out);

    // The value is widened to long before it is multiplied, so a large stored value, unchecked
    // when read, is not multiplied in 32 bits. A refreshRate of 5 gives 5000.
    set.Long("refresh", static_cast<long>(refreshRate) * 1000, 0);
    // The count is written only while random is on, and against -1, so any stored count other than
    // -1 is written.
    if (random)
        set.Long("random", randomCount, -1);
    set.Long("hMargin", hMargin, 5);
    set.Long("vMargin", vMargin, 0);
    // The colour follows only when highlighting is on, since it is not used otherwise.
    set.Bool("highlight", highlight, 1);
    if (highlight)
        set.Colour("highlightColor", highlightColor, 0xFFFFFF);
    set.Colour("bgColor", bgColor, 0x88BD88);
    set.Image("bg", bgImage, bgStyle, bgAlignX, bgAlignY, bgOffsetX, bgOffsetY);
    set.Image("fg", fgImage, fgStyle, fgAlignX, fgAlignY, fgOffsetX, fgOffsetY);

    // Style 2 is the default and has the empty slot, so it is skipped here.
    if (borderStyle != 2)
        set.Word(
            "borderStyle",
            Pick(borderStyle, {"BorderNone", "BorderFlat", "", "BorderPoint", "BorderRaised"}));
    // Style 0 writes a border size of 0 against the default -1, so that statement is always
    // written, and no colours follow.
    if (borderStyle == 0) {
        set.Long("borderSize", 0, -1);
    } else {
        // Automatic colours follow the background so the bevel always matches it.
        const Color top = borderAuto ? LightenColor(bgColor, 200) : borderTopColor;
        // With borderAuto on and the default background, middle equals 0x88BD88 and is left out.
        const Color middle = borderAuto ? bgColor : borderMidColor;
        const Color bottom = borderAuto ? DarkenColor(bgColor, 200) : borderBotColor;
        set.Bool("borderSmooth", borderSmooth, 1);
        set.Long("borderSize", borderSize, 5);
        set.Colour("borderTopColor", top, 0xFFFFFF);
        set.Colour("borderMidColor", middle, 0x88BD88);
        set.Colour("borderBotColor", bottom, 0x000000);
    }
    // The frame colour is written only when a frame is drawn.
    set.Long("frameSize", frameSize, 0);
    if (frameSize != 0)
        set.Colour("frameColor", frameColor, 0x000000);
    // A displayStyle of 0 or one past the list gives "", which is the default, so no mode is
    // written.
    set.Word("mode",
             Pick(displayStyle,
                  {"", "TypedScroll", "FadePage", "TypedPage", "FadeSingle", "TypedSingle",
                   "SmoothScrollFadeOut", "SmoothScrollFadeIn", "TypedScrollFadeOut",
                   "TypedScrollFadeIn"}));
    set.Long("blockPause", blockPause, 1000);
    set.Long("blockSpacing", blockSpacing, 20);
    set.Long("linePause", linePause, 250);
    set.Long("lineSpacing", lineSpacing, 0);
    set.Long("scrollRate", scrollRate, 20);
    set.Long("pagePause", pagePause, 2000);
    set.Long("typePause", typedPause, 100);
    set.Long("fadeRate", fadeRate, 1000);
    set.Bool("scrollButtons", showScrollButtons, 0);
    // Colour, size and coordinates are written only when the buttons are shown.
    if (showScrollButtons) {
        set.Colour("scrollColor", scrollColor, 0x00FF00);
        set.Long("scrollSize", scrollSize, 10);
        // For positions 0–5 the coordinates come from the sizes and margins, so the stored ones
        // are used only for other positions.
        const ScrollButtons b = PlaceScrollButtons(*this);
        set.Long("scrollUpX", b.upX, 0);
        set.Long("scrollUpY", b.upY, 0);
        set.Long("scrollDownX", b.downX, 0);
        set.Long("scrollDownY", b.downY, 0);
    }

    return out;
}

} // namespace tickora
