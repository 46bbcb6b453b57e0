#pragma once
// Small projects that exercise the page, preview, segment and input-file generation, built in
// code so each one states what it sets. The golden test compares their outputs with the files
// under tests/data/golden and writes those files (and the .tkr of each project) when
// TICKORA_UPDATE_GOLDEN is set.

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
#include "core/oledate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tickora {
namespace testing_generation {

// An application and its document, as the designer has them after start-up with default
// settings.
struct Session : HeadlessSession {
    Session()
    {
        // The expected files are the applet's pages without the script player's line; the
        // golden test adds that line itself for the setting's default.
        app.scriptPlayer = 0;
        doc->OnNewDocument();
        FixDates();
    }

    TreeItem *RootItem() { return doc->Tree().RootItem(); }
    ObjectProject &Project() { return *dynamic_cast<ObjectProject *>(RootItem()->GetNode()); }
    ObjectHeadline &FirstHeadline()
    {
        return *dynamic_cast<ObjectHeadline *>(RootItem()->FirstChild()->GetNode());
    }

    ObjectHeadline &AddHeadline()
    {
        auto *headline = new ObjectHeadline(doc.get(), &Project());
        headline->InsertIntoTree(doc.get(), false, RootItem(), ItemTree::Last);
        FixDates();
        return *headline;
    }

    // The events list with its standard events, as a project file brings it.
    TreeItem *AddEvents()
    {
        auto *events = new ObjectEvents(doc.get(), &Project());
        return events->InsertIntoTree(doc.get(), true, RootItem(), ItemTree::Last);
    }

    static TreeItem *Child(TreeItem *parent, const std::string &name)
    {
        for (TreeItem *c = parent->FirstChild(); c; c = c->NextSibling()) {
            if (c->GetNode()->name == name)
                return c;
        }
        return nullptr;
    }

    template<class Action> Action &AddAction(TreeItem *eventItem)
    {
        auto *action = new Action(doc.get(), eventItem->GetNode());
        action->InsertIntoTree(doc.get(), false, eventItem, ItemTree::Last);
        return *action;
    }

    // Headline dates default to "now"; fixtures must not depend on the day they run.
    void FixDates()
    {
        for (TreeItem *c = RootItem()->FirstChild(); c; c = c->NextSibling()) {
            if (auto *h = dynamic_cast<ObjectHeadline *>(c->GetNode())) {
                h->expiryDate = OleDateFromParts(2026, 12, 31, 18, 0);
                h->commenceDate = OleDateFromParts(2026, 1, 2, 8, 15);
            }
        }
    }

    std::string Page() { return doc->WritePage(0); }
    std::string Preview() { return doc->WritePage(1); }
    std::string Segment() { return doc->WritePage(2); }
    std::string InputFile() { return doc->BuildParameters(1, std::string()); }
};

// The blank project of File New.
inline void BuildBlank(Session &) {}

// Every project setting away from its default, tokenizing on, every token exported, with
// configured day and meridiem names and no non-Java message.
inline void BuildSettings(Session &s)
{
    s.app.dayNames[1] = "Montag";
    s.app.meridiemNames[1] = "p.m.";
    s.app.nonJavaMessage.clear();
    ObjectProject &p = s.Project();
    p.identifier = "NewsTicker";
    p.height = 200;
    p.width = 400;
    p.hMargin = 10;
    p.vMargin = 4;
    p.highlight = 1;
    p.highlightColor = MakeColor(255, 0, 0);
    p.random = 1;
    p.randomCount = 3;
    p.bgStyle = 0;
    p.bgImage = "images\\back.gif";
    p.bgColor = MakeColor(0x40, 0x30, 0x20);
    p.bgAlignX = 0;
    p.bgAlignY = 2;
    p.bgOffsetX = 3;
    p.bgOffsetY = -4;
    p.fgStyle = 2;
    p.fgImage = "http://example.com/mask.gif";
    p.fgAlignX = 2;  // ignored: a scaled image has no alignment
    p.fgOffsetX = 9; // ignored likewise
    p.inputFile = "news.dat";
    p.readFromFile = 0;
    p.refreshRate = 5;
    p.tokenize = 1;
    p.reloadInterval = 60;
    p.codeBase = "classes";
    p.exportAllTokens = 1;
    p.borderSmooth = 0;
    p.borderAuto = 0;
    p.borderStyle = 3;
    p.borderSize = 7;
    p.borderTopColor = MakeColor(1, 2, 3);
    p.borderMidColor = MakeColor(4, 5, 6);
    p.borderBotColor = MakeColor(7, 8, 9);
    p.frameSize = 2;
    p.frameColor = MakeColor(0, 255, 255);
    p.blockPause = 1500;
    p.blockSpacing = 25;
    p.linePause = 300;
    p.lineSpacing = 2;
    p.scrollRate = 30;
    p.pagePause = 2500;
    p.typedPause = 120;
    p.fadeRate = 900;
    p.displayStyle = 6;
    p.scrollColor = MakeColor(0, 0, 255);
    p.scrollSize = 12;
    p.scrollUpX = 11; // ignored: position 4 computes the coordinates
    p.scrollUpY = 12;
    p.scrollDownX = 13;
    p.scrollDownY = 14;
    p.scrollPosition = 4;
    p.showScrollButtons = 1;
}

// Text, image and line headlines with links, dates, days and fonts; tokenizing off.
inline void BuildHeadlines(Session &s)
{
    ObjectProject &p = s.Project();
    p.tokenize = 0;
    p.bgImage = "images/photo.gif"; // met after the headlines' images: index 0 again

    ObjectHeadline &text = s.FirstHeadline();
    text.text = "Breaking: \"quoted\" & it's C:\\news &#169;\r\nsecond line";
    text.alignment = 1;
    text.color = MakeColor(0, 0, 255);
    text.fontName = "Verdana";
    text.fontSize = 14;
    text.bold = 1;
    text.italic = 1;
    text.url = "http://example.com/news?id=1&#38;x=2";
    text.status = "Read the story";
    text.useExpiryDate = 1;
    text.useCommenceDate = 1;
    text.days = {1, 0, 0, 0, 0, 0, 1};

    ObjectHeadline &image = s.AddHeadline();
    image.type = ObjectHeadline::TypeImage;
    image.image = "images/photo.gif";
    image.alignment = 3;

    ObjectHeadline &sameImage = s.AddHeadline();
    sameImage.type = ObjectHeadline::TypeImage;
    sameImage.image = "images/photo.gif";
    sameImage.block = 0;
    sameImage.url = "http://example.com/ignored"; // no link without a block

    ObjectHeadline &line = s.AddHeadline();
    line.type = ObjectHeadline::TypeLine;
    line.color = MakeColor(128, 128, 128);
    line.days = {0, 1, 1, 1, 1, 1, 0};

    ObjectHeadline &empty = s.AddHeadline();
    empty.text = "";
    empty.status = "status without an address";

    ObjectHeadline &noImage = s.AddHeadline(); // left out of the script
    noImage.type = ObjectHeadline::TypeImage;

    ObjectHeadline &driveImage = s.AddHeadline();
    driveImage.type = ObjectHeadline::TypeImage;
    driveImage.image = "C:\\pictures\\logo.gif";
    driveImage.alignment = 2;

    ObjectHeadline &linked = s.AddHeadline();
    linked.text = "Sport";
    linked.url = "sport.html";
    linked.target = "_blank";
    linked.status = "Scores";
    // Children a file can carry: the headline hands them its click and over statements.
    auto *clicked = new ObjectEvent(s.doc.get(), &linked, "EventClicked");
    clicked->InsertIntoTree(s.doc.get(), false, s.RootItem()->LastChild(), ItemTree::Last);
    auto *over = new ObjectEvent(s.doc.get(), &linked, "EventOver");
    over->InsertIntoTree(s.doc.get(), false, s.RootItem()->LastChild(), ItemTree::Last);
}

// An events list holding every action kind; tokenizing off.
inline void BuildEvents(Session &s)
{
    s.Project().tokenize = 0;
    TreeItem *events = s.AddEvents();

    TreeItem *init = Session::Child(events, "OnInitialize");
    auto &set = s.AddAction<AssignAction>(init);
    set.variable = "x";
    set.operand1 = "0";
    auto &add = s.AddAction<AssignAction>(init);
    add.variable = "y";
    add.operation = 1;
    add.operand1 = "x";
    add.operand2 = "1";
    auto &sub = s.AddAction<AssignAction>(init);
    sub.variable = "z";
    sub.operation = 2;
    sub.operand1 = "mouseX";
    sub.operand2 = "2";

    TreeItem *start = Session::Child(events, "OnStart");
    s.AddAction<PauseAction>(start).duration = 500;
    auto &timer = s.AddAction<TimerAction>(start);
    timer.timerNumber = 3;
    timer.duration = 2000;

    TreeItem *down = Session::Child(events, "OnMouseDown");
    auto &external = s.AddAction<ScriptAction>(down);
    external.scriptType = 0;
    external.projectIdentifier = "Other";
    external.script = "Set a=1;\r\nSet b=2;";
    auto &java = s.AddAction<ScriptAction>(down);
    java.scriptType = 1;
    java.projectIdentifier = "ignored";
    java.script = "alert('hi');\tdone();";
    auto &internal = s.AddAction<ScriptAction>(down);
    internal.scriptType = 2;
    internal.script = "Set q=1; ";

    TreeItem *enter = Session::Child(events, "OnMouseEnter");
    s.AddAction<InternetAction>(enter).url = "http://example.com/?a=1&#38;b";
    auto &console = s.AddAction<OutputAction>(enter);
    console.destination = 1;
    console.text = "It's ${date.%H:%M}";
    s.AddAction<CursorAction>(enter).cursor = 12;

    TreeItem *key = Session::Child(events, "OnKeyDown");
    auto &read = s.AddAction<ReadAction>(key);
    read.file = "more.txt";
    read.reset = 0;
    auto &play = s.AddAction<AudioAction>(key);
    play.file = "sounds/ding.au";
    auto &loop = s.AddAction<AudioAction>(key);
    loop.file = "http://example.com/loop.au";
    loop.mode = 1;
    auto &stop = s.AddAction<AudioAction>(key);
    stop.file = "sounds/ding.au";
    stop.mode = 2;
    auto &bell = s.AddAction<AudioAction>(key);
    bell.file = "sounds\\bell.au";
    bell.mode = 1;

    // An action that writes nothing leaves its event out.
    s.AddAction<TimerAction>(Session::Child(events, "OnTimer1")).duration = 0;

    TreeItem *type = Session::Child(events, "OnType");
    s.AddAction<OutputAction>(type);
    s.AddAction<CursorAction>(type);

    // A non-standard event is written as a handler under its own name.
    auto *clicked = new ObjectEvent(s.doc.get(), events->GetNode(), "OnClicked");
    TreeItem *clickedItem = clicked->InsertIntoTree(s.doc.get(), false, events, ItemTree::Last);
    s.AddAction<OutputAction>(clickedItem).text = "Hello";
}

// A project that reads its parameters from an input file, with a code base; tokenizing off.
inline void BuildInputFile(Session &s)
{
    ObjectProject &p = s.Project();
    p.tokenize = 0;
    p.readFromFile = 1;
    p.inputFile = "news.txt";
    p.reloadInterval = 30;
    p.codeBase = "http://example.com/applets/";
    s.FirstHeadline().text = "Path C:\\temp\\file.txt &#65;";
    ObjectHeadline &image = s.AddHeadline();
    image.type = ObjectHeadline::TypeImage;
    image.image = "img\\a.gif";
    TreeItem *events = s.AddEvents();
    s.AddAction<AudioAction>(Session::Child(events, "OnStart")).file = "snd\\x.au";
}

struct Fixture {
    const char *name;
    std::function<void(Session &)> build;
};

inline const std::vector<Fixture> &Fixtures()
{
    static const std::vector<Fixture> fixtures = {
        {"blank", BuildBlank},   {"settings", BuildSettings},   {"headlines", BuildHeadlines},
        {"events", BuildEvents}, {"inputfile", BuildInputFile},
    };
    return fixtures;
}

} // namespace testing_generation
} // namespace tickora
