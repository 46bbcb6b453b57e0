// The project's setting statements. Every value equal to the applet's own default is left out,
// so a project at its defaults adds only its children's text and the closing update statement.
#include "content/objectproject.h"

#include "core/application.h"
#include "core/colorutils.h"
#include "core/document.h"
#include "core/keywordtable.h"
#include "core/paramemitter.h"

namespace tickora {

namespace {

const char *Pick(std::int32_t value, std::initializer_list<const char *> words)
{
    if (value < 0 || static_cast<std::size_t>(value) >= words.size())
        return "";
    return words.begin()[value];
}

struct ScrollButtons {
    long upX, upY, downX, downY;
};

} // namespace

std::string ObjectProject::GetScript(const std::string &childrenText, const std::string &,
                                     bool tokenize)
{
    Document &doc = *GetDocument();
    KeywordTable &words = doc.App().Keywords();
    std::string out;
    // The headlines' text is nearly all of a large script: copied in once, never regrown.
    out.reserve(childrenText.size() + 4096);
    auto setLong = [&](const char *name, long value, long defaultValue) {
        out += SetLongStatement(words, name, tokenize, value, defaultValue);
    };
    auto setBool = [&](const char *name, long value, long defaultValue) {
        out += SetBoolStatement(words, name, tokenize, value, defaultValue);
    };
    auto setColor = [&](const char *name, Color value, Color defaultValue) {
        out += SetColorStatement(words, name, tokenize, value, defaultValue);
    };
    // Enumeration words go through the tokenizer before they become the statement's value.
    auto setWord = [&](const char *name, const char *word) {
        const std::string value = *word ? words.Tokenize(word, tokenize) : std::string();
        out += SetStringStatement(words, name, tokenize, value, std::string());
    };
    auto imageStatements = [&](const char *prefix, const std::string &image, std::int32_t style,
                               std::int32_t alignX, std::int32_t alignY, std::int32_t offsetX,
                               std::int32_t offsetY) {
        if (image.empty())
            return;
        const std::string p = prefix;
        setLong((p + "Image").c_str(), doc.AddImage(image), -1);
        setWord((p + "Style").c_str(), Pick(style, {"", "ImageTile", "ImageScale"}));
        if (style != 0)
            return;
        if (alignX != 1)
            setWord((p + "AlignX").c_str(), Pick(alignX, {"AlignLeft", "", "AlignRight"}));
        if (alignY != 1)
            setWord((p + "AlignY").c_str(), Pick(alignY, {"AlignTop", "", "AlignBottom"}));
        setLong((p + "OffsetX").c_str(), offsetX, 0);
        setLong((p + "OffsetY").c_str(), offsetY, 0);
    };

    setLong("refresh", static_cast<long>(refreshRate) * 1000, 0);
    if (random)
        setLong("random", randomCount, -1);
    setLong("hMargin", hMargin, 5);
    setLong("vMargin", vMargin, 0);
    setBool("highlight", highlight, 1);
    if (highlight)
        setColor("highlightColor", highlightColor, 0xFFFFFF);
    setColor("bgColor", bgColor, 0x88BD88);
    imageStatements("bg", bgImage, bgStyle, bgAlignX, bgAlignY, bgOffsetX, bgOffsetY);
    imageStatements("fg", fgImage, fgStyle, fgAlignX, fgAlignY, fgOffsetX, fgOffsetY);

    if (borderStyle != 2)
        setWord("borderStyle",
                Pick(borderStyle, {"BorderNone", "BorderFlat", "", "BorderPoint", "BorderRaised"}));
    if (borderStyle == 0) {
        setLong("borderSize", 0, -1);
    } else {
        // Automatic colours follow the background so the bevel always matches it.
        const Color top = borderAuto ? LightenColor(bgColor, 200) : borderTopColor;
        const Color middle = borderAuto ? bgColor : borderMidColor;
        const Color bottom = borderAuto ? DarkenColor(bgColor, 200) : borderBotColor;
        setBool("borderSmooth", borderSmooth, 1);
        setLong("borderSize", borderSize, 5);
        setColor("borderTopColor", top, 0xFFFFFF);
        setColor("borderMidColor", middle, 0x88BD88);
        setColor("borderBotColor", bottom, 0x000000);
    }
    setLong("frameSize", frameSize, 0);
    if (frameSize != 0)
        setColor("frameColor", frameColor, 0x000000);
    setWord("mode",
            Pick(displayStyle,
                 {"", "TypedScroll", "FadePage", "TypedPage", "FadeSingle", "TypedSingle",
                  "SmoothScrollFadeOut", "SmoothScrollFadeIn", "TypedScrollFadeOut",
                  "TypedScrollFadeIn"}));
    setLong("blockPause", blockPause, 1000);
    setLong("blockSpacing", blockSpacing, 20);
    setLong("linePause", linePause, 250);
    setLong("lineSpacing", lineSpacing, 0);
    setLong("scrollRate", scrollRate, 20);
    setLong("pagePause", pagePause, 2000);
    setLong("typePause", typedPause, 100);
    setLong("fadeRate", fadeRate, 1000);
    setBool("scrollButtons", showScrollButtons, 0);
    if (showScrollButtons) {
        setColor("scrollColor", scrollColor, 0x00FF00);
        setLong("scrollSize", scrollSize, 10);
        // Computed in 64 bits: stored values are not range-checked when a file is read.
        const long H = height, W = width, m = hMargin, v = vMargin, s = scrollSize;
        const long d = static_cast<long>(borderSize) + frameSize + 3;
        const long left = m + d;
        const long right = W - m - d - s;
        const long top = v + d;
        const long bottomUp = H - 2 * s - d - v - 3;
        const long bottomDown = H - s - d - v;
        const long topDown = d + s + 3; // the vertical margin does not count here
        ScrollButtons b{scrollUpX, scrollUpY, scrollDownX, scrollDownY};
        switch (scrollPosition) {
        case 0:
            b = {left, top, left, bottomDown};
            break;
        case 1:
            b = {left, top, left, topDown};
            break;
        case 2:
            b = {left, bottomUp, left, bottomDown};
            break;
        case 3:
            b = {right, top, right, bottomDown};
            break;
        case 4:
            b = {right, top, right, topDown};
            break;
        case 5:
            b = {right, bottomUp, right, bottomDown};
            break;
        default:
            break; // "Other": the stored coordinates as they stand
        }
        setLong("scrollUpX", b.upX, 0);
        setLong("scrollUpY", b.upY, 0);
        setLong("scrollDownX", b.downX, 0);
        setLong("scrollDownY", b.downY, 0);
    }

    out += childrenText;
    out += words.Tokenize("Update", tokenize);
    out += ';';
    return out;
}

} // namespace tickora
