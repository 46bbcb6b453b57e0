// Projects for the script player's round-trip test, made by the designer's own generator: for
// each project its pages (page and preview form, keywords as words and as tokens) and the
// values the player must read back from them, as JSON on standard output.
//   tickora_player_fixtures --random COUNT SEED     seeded random projects
//   tickora_player_fixtures PROJECT.tkr...          project files
#include "content/assignaction.h"
#include "content/audioaction.h"
#include "content/cursoraction.h"
#include "content/headlesssession.h"
#include "content/internetaction.h"
#include "content/objectevent.h"
#include "content/objectevents.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "content/outputaction.h"
#include "content/pauseaction.h"
#include "content/readaction.h"
#include "content/scriptaction.h"
#include "content/timeraction.h"
#include "core/colorutils.h"
#include "core/oledate.h"
#include "core/pathutils.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <random>
#include <string>

namespace tickora {
namespace {

using json = nlohmann::ordered_json;

// Every random choice comes from one mt19937 seeded from the command line. The same seed gives the
// same projects only while Maker is called in the same order, so adding or moving a single call
// changes every value drawn after it.
class Maker
{
public:
    explicit Maker(unsigned seed) : random(seed) {}

    // Both ends are included. The standard fixes mt19937's sequence but not how
    // uniform_int_distribution maps it, so another standard library may give other projects for
    // the same seed.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // True for percent of the 100 equally likely outcomes, for example 1 to 30 for Chance(30).
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    // Any 24-bit RGB value.
    Color Colour() { return static_cast<Color>(Int(0, 0xFFFFFF)); }

    // Any text a user may type: quotes, apostrophes, backslashes (before "n", "x" and a quote,
    // and last of all), braces, semicolons and line breaks read back exactly; a carriage return
    // is dropped. Only "&" followed by a name or "#x" is left out, which the browser decodes as
    // a character reference in any attribute. `atLeastOne` keeps values that may not be empty.
    std::string Text(bool atLeastOne, int maxLength = 24)
    {
        static const std::string plain = "abcdefXYZ 0189.,!?-_/:%$@*+=()[]<>|~";
        static const char *const typed[] = {"'", "\"", "\\",   "\\n", "\\x41", "\\'",        "{",
                                            "}", ";",  "\r\n", "\n",  "& ",    "${date.%H}", "#"};
        // The length counts pieces, not bytes. "é" and "${date.%H}" each count as one piece, so
        // the text can be longer than maxLength bytes.
        const int length = Int(atLeastOne ? 1 : 0, maxLength);
        std::string out;
        for (int i = 0; i < length; ++i) {
            // 70 in 100 picks take a plain character, 5 take "é" and 25 take one of the typed
            // pieces.
            const int pick = Int(0, 99);
            if (pick < 70)
                out += plain[static_cast<std::size_t>(Int(0, static_cast<int>(plain.size()) - 1))];
            else if (pick < 75)
                out += "\xc3\xa9"; // é
            else
                out += typed[Int(0, static_cast<int>(std::size(typed)) - 1)];
        }
        // In 5 percent of texts a backslash ends the text.
        if (Chance(5))
            out += '\\';
        return out;
    }

    // Gives names such as "v42".
    std::string Word() { return "v" + std::to_string(Int(0, 999)); }
    // Half of the operands are numbers from -50 to 500, half are words.
    std::string Operand() { return Chance(50) ? std::to_string(Int(-50, 500)) : Word(); }

    std::mt19937 random;
};

// Every expected image and audio name passes through PageResourceName here, in one place.
std::string Published(const std::string &name)
{
    return PageResourceName(name);
}

// Positions 0 Left, 1 Top Left, 3 Right and 4 Top Right put the up button at the top.
bool v_top(std::int32_t position)
{
    return position == 0 || position == 1 || position == 3 || position == 4;
}

// Returns an empty string when the date is unused, not Valid or not convertible. Otherwise it
// gives "YYYY/MM/DD" with the time dropped, so 2031-07-05 13:00 becomes "2031/07/05".
std::string DateText(std::int32_t use, const OleDate &date)
{
    std::tm tm{};
    if (!use || date.status != OleDate::Valid || !OleDateToTm(date, tm))
        return {};
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y/%m/%d", &tm);
    return buffer;
}

// Drops only CR, so "\r\n" becomes "\n". Expected uses it for headline text and font names.
std::string WithoutReturns(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c != '\r')
            out += c;
    }
    return out;
}

// Fills a new document with random values: every project field, one to eight headlines, sometimes
// events with actions, and some changed name tables. The order of the Maker calls below is what a
// seed reproduces.
void RandomProject(HeadlessSession &s, Maker &m)
{
    // The headline loop reuses the root's first child as headline 0, so the new document must
    // start with a headline there.
    s.doc->OnNewDocument();
    TreeItem *rootItem = s.doc->Tree().RootItem();
    auto &p = *dynamic_cast<ObjectProject *>(rootItem->GetNode());
    p.identifier = "T" + std::to_string(m.Int(0, 99999));
    p.width = m.Int(2, 1000);
    p.height = m.Int(2, 1000);
    p.hMargin = m.Int(0, 100);
    p.vMargin = m.Int(0, 100);
    p.highlight = m.Chance(70);
    p.highlightColor = m.Colour();
    p.random = m.Chance(30);
    p.randomCount = m.Int(1, 1000);
    p.bgStyle = m.Int(0, 2);
    p.bgImage = m.Chance(50) ? "img/bg" + std::to_string(m.Int(0, 3)) + ".gif" : "";
    p.bgColor = m.Colour();
    p.bgAlignX = m.Int(0, 2);
    p.bgAlignY = m.Int(0, 2);
    p.bgOffsetX = m.Int(-50, 50);
    p.bgOffsetY = m.Int(-50, 50);
    p.fgStyle = m.Int(0, 2);
    p.fgImage = m.Chance(30) ? "http://example.com/fg.gif" : "";
    p.fgAlignX = m.Int(0, 2);
    p.fgAlignY = m.Int(0, 2);
    p.fgOffsetX = m.Int(-9, 9);
    p.fgOffsetY = m.Int(-9, 9);
    p.refreshRate = m.Chance(30) ? m.Int(0, 3600) : 0;
    // Pages overwrites this, writing each page once untokenized and once tokenized.
    p.tokenize = 1;
    p.codeBase = m.Chance(30) ? "classes" : "";
    p.exportAllTokens = m.Chance(20);
    p.borderSmooth = m.Chance(50);
    p.borderAuto = m.Chance(50);
    p.borderStyle = m.Int(0, 4);
    p.borderSize = m.Int(0, 20);
    p.borderTopColor = m.Colour();
    p.borderMidColor = m.Colour();
    p.borderBotColor = m.Colour();
    p.frameSize = m.Int(0, 10);
    p.frameColor = m.Colour();
    p.blockPause = m.Int(0, 30000);
    p.blockSpacing = m.Int(0, 1000);
    p.linePause = m.Int(0, 10000);
    p.lineSpacing = m.Int(0, 500);
    p.scrollRate = m.Int(0, 5000);
    p.pagePause = m.Int(0, 30000);
    p.typedPause = m.Int(0, 5000);
    p.fadeRate = m.Int(0, 30000);
    p.displayStyle = m.Int(0, 9);
    p.scrollColor = m.Colour();
    p.scrollSize = m.Int(3, 100);
    // "Other": the stored coordinates travel as they are; the computed positions have tests
    // of their own.
    p.scrollPosition = 6;
    p.scrollUpX = m.Int(0, 1000);
    p.scrollUpY = m.Int(0, 1000);
    p.scrollDownX = m.Int(0, 1000);
    p.scrollDownY = m.Int(0, 1000);
    p.showScrollButtons = m.Chance(50);

    auto *first = dynamic_cast<ObjectHeadline *>(rootItem->FirstChild()->GetNode());
    const int count = m.Int(1, 8);
    for (int i = 0; i < count; ++i) {
        ObjectHeadline *h = first;
        if (i > 0) {
            // Later headlines go last, so the tree order is the creation order, and Expected lists
            // them in that order.
            h = new ObjectHeadline(s.doc.get(), &p);
            h->InsertIntoTree(s.doc.get(), false, rootItem, ItemTree::Last);
        }
        h->alignment = m.Int(0, 3);
        h->color = m.Colour();
        h->block = m.Chance(70);
        // Type 0 in 7 cases of 10, otherwise type 1 or 2.
        h->type = m.Int(0, 9) < 7 ? 0 : m.Int(1, 2);
        h->image = m.Chance(90) ? "pics\\p" + std::to_string(m.Int(0, 4)) + ".gif" : "";
        h->text = m.Text(false);
        h->status = m.Chance(50) ? m.Text(true) : "";
        h->url = m.Chance(50) ? "http://example.com/" + m.Text(true, 10) : "";
        const char *targets[] = {"", "_self", "_blank", "_top", "frame1"};
        h->target = m.Chance(80) ? targets[m.Int(0, 4)] : m.Text(true, 8);
        h->fontName = m.Chance(50) ? "Arial" : m.Text(false, 10);
        h->bold = m.Chance(30);
        h->italic = m.Chance(30);
        h->fontSize = m.Int(4, 255);
        for (auto &day : h->days)
            day = m.Chance(80);
        h->useExpiryDate = m.Chance(30);
        // Days stop at 28 so every month is valid. The hour 13 is dropped by DateText.
        h->expiryDate = OleDateFromParts(m.Int(1990, 2090), m.Int(1, 12), m.Int(1, 28), 13);
        h->useCommenceDate = m.Chance(30);
        h->commenceDate = OleDateFromParts(m.Int(1990, 2090), m.Int(1, 12), m.Int(1, 28));
    }

    // In 60 percent of projects an events node is added. The loop walks the events it holds after
    // insertion and gives each one actions with a 30 percent chance.
    if (m.Chance(60)) {
        auto *events = new ObjectEvents(s.doc.get(), &p);
        TreeItem *eventsItem = events->InsertIntoTree(s.doc.get(), true, rootItem, ItemTree::Last);
        for (TreeItem *e = eventsItem->FirstChild(); e; e = e->NextSibling()) {
            if (!m.Chance(30))
                continue;
            const int actions = m.Int(1, 4);
            for (int a = 0; a < actions; ++a) {
                Node *node = nullptr;
                Node *event = e->GetNode();
                // Nine kinds: 0 to 7 are the cases, and default takes 8.
                switch (m.Int(0, 8)) {
                case 0: {
                    auto *x = new AssignAction(s.doc.get(), event);
                    x->variable = m.Word();
                    x->operation = m.Int(0, 2);
                    x->operand1 = m.Operand();
                    x->operand2 = m.Chance(90) ? m.Operand() : "";
                    node = x;
                    break;
                }
                case 1: {
                    auto *x = new ScriptAction(s.doc.get(), event);
                    x->scriptType = m.Int(0, 2);
                    x->projectIdentifier = m.Chance(60) ? m.Word()
                        : m.Chance(50)                  ? m.Text(true, 8)
                                                        : "";
                    // Internal scripts are single statements that ExpectedAction can parse. The
                    // other types get a fixed two-line script whose CR LF turns into spaces.
                    x->script = x->scriptType == 2 ? "Pause " + std::to_string(m.Int(1, 99)) + ";"
                                                   : "Set a=1;\r\nf({b: 2});";
                    node = x;
                    break;
                }
                case 2: {
                    auto *x = new TimerAction(s.doc.get(), event);
                    x->timerNumber = m.Int(1, 9);
                    x->duration = m.Int(0, 10000);
                    node = x;
                    break;
                }
                case 3: {
                    auto *x = new ReadAction(s.doc.get(), event);
                    x->file = m.Chance(70) ? "data" + std::to_string(m.Int(0, 9)) + ".txt"
                        : m.Chance(70)     ? m.Text(true, 12)
                                           : "";
                    x->reset = m.Chance(50);
                    node = x;
                    break;
                }
                case 4: {
                    auto *x = new PauseAction(s.doc.get(), event);
                    x->duration = m.Int(0, 10000);
                    node = x;
                    break;
                }
                case 5: {
                    auto *x = new InternetAction(s.doc.get(), event);
                    x->url = m.Chance(90) ? "http://example.com/" + m.Text(true, 8) : "";
                    x->target = m.Chance(40) ? "_blank" : m.Chance(30) ? m.Text(true, 8) : "";
                    node = x;
                    break;
                }
                case 6: {
                    auto *x = new OutputAction(s.doc.get(), event);
                    x->destination = m.Int(0, 1);
                    x->text = m.Text(true);
                    node = x;
                    break;
                }
                case 7: {
                    auto *x = new CursorAction(s.doc.get(), event);
                    x->cursor = m.Int(0, 13);
                    node = x;
                    break;
                }
                default: {
                    auto *x = new AudioAction(s.doc.get(), event);
                    x->file = m.Chance(20) ? "http://example.com/s.au"
                        : m.Chance(20)     ? "http://example.com/" + m.Text(true, 8) + ".au"
                                           : "snd/s" + std::to_string(m.Int(0, 3)) + ".au";
                    x->mode = m.Int(0, 2);
                    node = x;
                    break;
                }
                }
                // Actions are appended in order, and Expected keeps that order.
                node->InsertIntoTree(s.doc.get(), false, e, ItemTree::Last);
            }
        }
    }

    // The configured names, changed now and then.
    const char *days[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                          "Donnerstag", "Freitag", "Samstag"};
    // Each day name becomes the German name (20 percent), otherwise random text (10 percent of the
    // rest), otherwise stays as configured.
    for (std::size_t i = 0; i < 7; ++i)
        s.app.dayNames[i] = m.Chance(20) ? days[i]
            : m.Chance(10)               ? m.Text(true, 8)
                                         : s.app.dayNames[i];
    if (m.Chance(20))
        s.app.monthNames[static_cast<std::size_t>(m.Int(0, 11))] = m.Text(true, 8);
    if (m.Chance(20))
        s.app.meridiemNames[1] = m.Chance(50) ? "p.m." : m.Text(true, 6);
}

// Builds what the player should read for one action, or JSON null for an action that must not
// appear; Expected drops the nulls.
json ExpectedAction(Node *node, Document &doc)
{
    (void)doc;
    json a;
    // Operation 0 assigns and 1 and 2 add and subtract, which need a second operand. An empty name
    // or empty first operand gives null. For example, operation 1 on "v3" and "5" gives op "add"
    // with operands ["v3","5"].
    if (auto *x = dynamic_cast<AssignAction *>(node)) {
        a["kind"] = "set";
        a["name"] = x->variable;
        if (x->variable.empty() || x->operand1.empty())
            return nullptr;
        if (x->operation == 0) {
            a["value"] = x->operand1;
        } else {
            if (x->operand2.empty())
                return nullptr;
            a["op"] = x->operation == 1 ? "add" : "sub";
            a["operands"] = {x->operand1, x->operand2};
        }
        return a;
    }
    a["kind"] = "action";
    if (auto *x = dynamic_cast<ScriptAction *>(node)) {
        std::string body = x->script;
        // Each break, tab or form feed becomes one space, so "\r\n" becomes two: "Set a=1;  f({b:
        // 2});".
        for (char &c : body) {
            if (c == '\r' || c == '\n' || c == '\t' || c == '\f')
                c = ' ';
        }
        // An empty body is dropped. Type 0 also needs a project identifier.
        if (body.empty() || (x->scriptType == 0 && x->projectIdentifier.empty()))
            return nullptr;
        if (x->scriptType == 2) {
            // The fixtures' internal scripts are one statement: "Pause N;" or "Set x=v;".
            const std::size_t eq = body.find('='), end = body.find(';');
            if (body.rfind("Set ", 0) == 0 && eq != std::string::npos) {
                return {{"kind", "set"},
                        {"name", body.substr(4, eq - 4)},
                        {"value", body.substr(eq + 1, end - eq - 1)}};
            }
            a["verb"] = "Pause";
            // For "Pause 12;", substr(6) is "12;" and stoi stops at ';', giving 12.
            a["duration"] = std::stoi(body.substr(6));
            return a;
        }
        a["verb"] = "Script";
        a["language"] = x->scriptType;
        if (x->scriptType == 0)
            a["project"] = x->projectIdentifier;
        a["body"] = body;
    } else if (auto *x = dynamic_cast<TimerAction *>(node)) {
        // A zero or negative duration means the action is expected to be left out.
        if (x->duration <= 0)
            return nullptr;
        a["verb"] = "Timer";
        a["timer"] = x->timerNumber;
        a["duration"] = x->duration;
    } else if (auto *x = dynamic_cast<ReadAction *>(node)) {
        if (x->file.empty())
            return nullptr;
        a["verb"] = "Read";
        a["file"] = x->file;
        a["reset"] = x->reset ? 1 : 0;
    } else if (auto *x = dynamic_cast<PauseAction *>(node)) {
        if (x->duration <= 0)
            return nullptr;
        a["verb"] = "Pause";
        a["duration"] = x->duration;
    } else if (auto *x = dynamic_cast<InternetAction *>(node)) {
        if (x->url.empty())
            return nullptr;
        a["verb"] = "Internet";
        a["url"] = x->url;
        // An empty target is expected as "_self".
        a["target"] = x->target.empty() ? "_self" : x->target;
    } else if (auto *x = dynamic_cast<OutputAction *>(node)) {
        a["verb"] = "Output";
        a["destination"] = x->destination;
        a["text"] = x->text;
    } else if (auto *x = dynamic_cast<CursorAction *>(node)) {
        a["verb"] = "Cursor";
        a["cursor"] = x->cursor;
    } else if (auto *x = dynamic_cast<AudioAction *>(node)) {
        if (x->file.empty())
            return nullptr;
        a["verb"] = "Audio";
        a["mode"] = x->mode;
        // When ClassifyPath returns 2, the file is expected as written under "url". Any other
        // result is expected as its published name under "audioName".
        if (ClassifyPath(x->file) == 2)
            a["url"] = x->file;
        else
            a["audioName"] = Published(x->file);
    } else {
        return nullptr;
    }
    return a;
}

// Recomputes from the stored fields every value the player must read from the page. A feature that
// is switched off is replaced by fixed defaults. ordered_json keeps the keys in the order they are
// set.
json Expected(HeadlessSession &s)
{
    TreeItem *rootItem = s.doc->Tree().RootItem();
    auto &p = *dynamic_cast<ObjectProject *>(rootItem->GetNode());
    json out;
    out["name"] = p.identifier;
    out["width"] = p.width;
    out["height"] = p.height;
    const bool bg = !p.bgImage.empty(), fg = !p.fgImage.empty();
    const bool border = p.borderStyle != 0;
    // With borderAuto on, the three colours come from bgColor, lightened and darkened by 200.
    const Color top = p.borderAuto ? LightenColor(p.bgColor, 200) : p.borderTopColor;
    const Color mid = p.borderAuto ? p.bgColor : p.borderMidColor;
    const Color bot = p.borderAuto ? DarkenColor(p.bgColor, 200) : p.borderBotColor;
    const bool buttons = p.showScrollButtons != 0;
    // The button positions of the project's table (position 6 keeps the stored ones).
    const long H = p.height, W = p.width, hm = p.hMargin, vm = p.vMargin, sz = p.scrollSize;
    // d is how far the buttons sit inside the edges: border plus frame plus 3.
    const long d = static_cast<long>(p.borderSize) + p.frameSize + 3;
    const bool left = p.scrollPosition <= 2;
    // Positions 0 to 2 put the buttons on the left. With W 400, hm 10, d 6 and sz 10, the left
    // column gives upX 16 and the right gives 400-10-6-10 = 374.
    long upX = left ? hm + d : W - hm - d - sz, downX = upX;
    // A bottom up button sits one button and 3 px above the down button: with H 300 and vm 5, upY
    // is 300-20-6-5-3 = 266 and a bottom downY is 300-10-6-5 = 279. For positions 1 and 4 the down
    // button sits at d+sz+3, and vm is not added there.
    long upY = v_top(p.scrollPosition) ? vm + d : H - 2 * sz - d - vm - 3;
    long downY = p.scrollPosition == 1 || p.scrollPosition == 4 ? d + sz + 3 : H - sz - d - vm;
    // RandomProject always sets 6, so the computed positions matter only for project files.
    if (p.scrollPosition == 6) {
        upX = p.scrollUpX;
        upY = p.scrollUpY;
        downX = p.scrollDownX;
        downY = p.scrollDownY;
    }
    json v;
    // The stored rate is multiplied by 1000 here.
    v["refresh"] = static_cast<long>(p.refreshRate) * 1000;
    // -1 when random order is off.
    v["random"] = p.random ? p.randomCount : -1;
    v["hMargin"] = p.hMargin;
    v["vMargin"] = p.vMargin;
    v["highlight"] = p.highlight ? 1 : 0;
    v["highlightColor"] = p.highlight ? p.highlightColor : 0xFFFFFFu;
    v["bgColor"] = p.bgColor;
    // Without an image, the style is 0, the alignment 1 and the offsets 0. Even with an image,
    // alignment and offsets count only for style 0.
    v["bgImageName"] = bg ? json(Published(p.bgImage)) : json(nullptr);
    v["bgStyle"] = bg ? p.bgStyle : 0;
    v["bgAlignX"] = bg && p.bgStyle == 0 ? p.bgAlignX : 1;
    v["bgAlignY"] = bg && p.bgStyle == 0 ? p.bgAlignY : 1;
    v["bgOffsetX"] = bg && p.bgStyle == 0 ? p.bgOffsetX : 0;
    v["bgOffsetY"] = bg && p.bgStyle == 0 ? p.bgOffsetY : 0;
    v["fgImageName"] = fg ? json(Published(p.fgImage)) : json(nullptr);
    v["fgStyle"] = fg ? p.fgStyle : 0;
    v["fgAlignX"] = fg && p.fgStyle == 0 ? p.fgAlignX : 1;
    v["fgAlignY"] = fg && p.fgStyle == 0 ? p.fgAlignY : 1;
    v["fgOffsetX"] = fg && p.fgStyle == 0 ? p.fgOffsetX : 0;
    v["fgOffsetY"] = fg && p.fgStyle == 0 ? p.fgOffsetY : 0;
    v["borderStyle"] = p.borderStyle;
    // Border style 0 forces size 0, smoothing 1 and fixed colours.
    v["borderSize"] = border ? p.borderSize : 0;
    v["borderSmooth"] = border ? (p.borderSmooth ? 1 : 0) : 1;
    v["borderTopColor"] = border ? top : 0xFFFFFFu;
    v["borderMidColor"] = border ? mid : 0x88BD88u;
    v["borderBotColor"] = border ? bot : 0u;
    v["frameSize"] = p.frameSize;
    v["frameColor"] = p.frameSize ? p.frameColor : 0u;
    v["mode"] = p.displayStyle;
    v["blockPause"] = p.blockPause;
    v["blockSpacing"] = p.blockSpacing;
    v["linePause"] = p.linePause;
    v["lineSpacing"] = p.lineSpacing;
    v["scrollRate"] = p.scrollRate;
    v["pagePause"] = p.pagePause;
    v["typePause"] = p.typedPause;
    v["fadeRate"] = p.fadeRate;
    v["scrollButtons"] = buttons ? 1 : 0;
    // With the buttons off, the colour, the size and all four coordinates are fixed.
    v["scrollColor"] = buttons ? p.scrollColor : 0x00FF00u;
    v["scrollSize"] = buttons ? p.scrollSize : 10;
    v["scrollUpX"] = buttons ? upX : 0;
    v["scrollUpY"] = buttons ? upY : 0;
    v["scrollDownX"] = buttons ? downX : 0;
    v["scrollDownY"] = buttons ? downY : 0;
    out["project"] = v;
    out["names"] = {
        {"days", s.app.dayNames}, {"months", s.app.monthNames}, {"meridiems", s.app.meridiemNames}};

    json headlines = json::array(), events = json::array();
    for (TreeItem *c = rootItem->FirstChild(); c; c = c->NextSibling()) {
        if (auto *h = dynamic_cast<ObjectHeadline *>(c->GetNode())) {
            // An image headline without an image is left out entirely.
            if (h->type == ObjectHeadline::TypeImage && h->image.empty())
                continue;
            // A headline links only when it has a URL and block is set. Otherwise url, target and
            // status are empty.
            const bool link = !h->url.empty() && h->block;
            int days = 0;
            // Bit d stands for day d, so days 0 and 2 give 5.
            for (int d = 0; d < 7; ++d)
                days |= h->days[static_cast<std::size_t>(d)] ? 1 << d : 0;
            headlines.push_back(
                {{"type", h->type},
                 {"align", h->alignment},
                 {"color", h->color},
                 {"block", h->block ? 1 : 0},
                 {"imageName", h->type == 1 ? json(Published(h->image.str())) : json(nullptr)},
                 {"text",
                  h->type == 0 ? (h->text.empty() ? " " : WithoutReturns(h->text.str())) : ""},
                 {"font", WithoutReturns(h->fontName.str())},
                 {"fontSize", h->fontSize},
                 {"fontStyle", (h->bold ? 1 : 0) + (h->italic ? 2 : 0)},
                 {"expires", DateText(h->useExpiryDate, h->expiryDate)},
                 {"commences", DateText(h->useCommenceDate, h->commenceDate)},
                 {"days", days},
                 {"url", link ? h->url.str() : ""},
                 {"target", link ? (h->target.empty() ? "_self" : h->target.str()) : ""},
                 {"status", link ? h->status.str() : ""}});
        } else if (dynamic_cast<ObjectEventsBase *>(c->GetNode())) {
            // Null actions are dropped, and an event with no actions left is omitted.
            for (TreeItem *e = c->FirstChild(); e; e = e->NextSibling()) {
                json actions = json::array();
                for (TreeItem *a = e->FirstChild(); a; a = a->NextSibling()) {
                    json action = ExpectedAction(a->GetNode(), *s.doc);
                    if (!action.is_null())
                        actions.push_back(action);
                }
                auto *event = dynamic_cast<ObjectEvent *>(e->GetNode());
                if (!actions.empty())
                    events.push_back({{"name", event->name},
                                      {"standard", event->standardEvent != 0},
                                      {"actions", actions}});
            }
        }
    }
    out["headlines"] = headlines;
    out["events"] = events;
    return out;
}

// Writes the page (0) and the preview (1) once with tokenize 0 ("Words") and once with 1
// ("Tokens"). It leaves tokenize at 1.
json Pages(HeadlessSession &s)
{
    auto &p = *dynamic_cast<ObjectProject *>(s.doc->Tree().RootItem()->GetNode());
    json pages = json::object();
    for (int tokenize = 0; tokenize < 2; ++tokenize) {
        p.tokenize = tokenize;
        const std::string suffix = tokenize ? "Tokens" : "Words";
        pages["page" + suffix] = s.doc->WritePage(0);
        pages["preview" + suffix] = s.doc->WritePage(1);
    }
    return pages;
}

} // namespace
} // namespace tickora

// Prints one JSON array on one line at the end. A file that fails to open stops the run with exit
// code 1 before anything reaches standard output.
int main(int argc, char **argv)
{
    using namespace tickora;
    const std::vector<std::string> args(argv + 1, argv + argc);
    json all = json::array();
    // Exactly three arguments select random mode. Anything else is taken as a list of files, and
    // no arguments print "[]".
    if (args.size() == 3 && args[0] == "--random") {
        const int count = std::stoi(args[1]);
        Maker maker(static_cast<unsigned>(std::stoul(args[2])));
        for (int i = 0; i < count; ++i) {
            // Each project gets a fresh session, so changed day and month names do not carry over.
            HeadlessSession s;
            RandomProject(s, maker);
            json entry = {{"origin", "random " + std::to_string(i)}};
            // Expected is built before Pages, which changes tokenize.
            entry["expected"] = Expected(s);
            entry["pages"] = Pages(s);
            all.push_back(entry);
        }
    } else {
        for (const std::string &file : args) {
            HeadlessSession s;
            std::string error;
            if (!s.doc->OnOpenDocument(file, &error)) {
                std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
                return 1;
            }
            auto &p = *dynamic_cast<ObjectProject *>(s.doc->Tree().RootItem()->GetNode());
            p.readFromFile = 0; // the preview form carries everything; so must the page
            json entry = {{"origin", file}};
            entry["expected"] = Expected(s);
            entry["pages"] = Pages(s);
            all.push_back(entry);
        }
    }
    std::cout << all.dump() << '\n';
    return 0;
}
