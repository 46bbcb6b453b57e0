/*
 * Builds the documents and byte streams that tests and fixture files start from. Both project
 * builders begin with OnNewDocument and set every headline's dates to one fixed value, so two
 * builds give the same bytes. The sample builder fills in the project, adds headlines, events and
 * actions, then refreshes labels, selection and pages before clearing the modified flag.
 * BuildOldFile writes OldProjectFile's fields one after another through ArchiveWriter.
 */
#include "support/sampleprojects.h"

#include "content/application.h"
#include "content/assignaction.h"
#include "content/audioaction.h"
#include "content/cursoraction.h"
#include "content/document.h"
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
#include "core/archivewriter.h"
#include "core/oledate.h"

namespace tickora {

OleDate FixtureDate()
{
    return OleDateFromParts(2001, 2, 3, 4, 5, 0);
}

namespace {

// Walks the subtree depth first and sets both dates on every headline node; the item passed in is
// not changed itself, only its descendants.
void FixDates(TreeItem *item)
{
    for (TreeItem *c = item->FirstChild(); c; c = c->NextSibling()) {
        if (auto *h = dynamic_cast<ObjectHeadline *>(c->GetNode())) {
            h->expiryDate = FixtureDate();
            h->commenceDate = FixtureDate();
        }
        FixDates(c);
    }
}

// Looks only at direct children and returns the first whose node name matches, or nullptr.
// BuildSampleProject uses the result unchecked, so the events list must hold the named event.
TreeItem *FindChild(TreeItem *parent, const std::string &name)
{
    for (TreeItem *c = parent->FirstChild(); c; c = c->NextSibling())
        if (c->GetNode()->name == name)
            return c;
    return nullptr;
}

} // namespace

void BuildBlankProject(Document &doc)
{
    doc.OnNewDocument();
    // Even a blank project's headline gets the fixed dates, so its bytes do not depend on when it
    // was built.
    FixDates(doc.Tree().RootItem());
}

void BuildSampleProject(Document &doc)
{
    doc.OnNewDocument();
    doc.htmlPath = "/srv/www/news.html";
    TreeItem *rootItem = doc.Tree().RootItem();
    // The root's node is the project created by OnNewDocument, so the cast is unchecked.
    auto *project = static_cast<ObjectProject *>(rootItem->GetNode());
    project->identifier = "NewsTicker";
    // The name is derived from the identifier, so the label matches the identifier just set.
    project->name = ObjectProject::LabelFor(project->identifier);
    project->height = 120;
    project->width = 468;
    project->hMargin = 8;
    project->vMargin = 2;
    project->highlight = 0;
    project->highlightColor = 0x123456;
    project->random = 1;
    project->randomCount = 3;
    project->bgStyle = 1;
    project->bgImage = "back.gif";
    project->bgColor = 0x203040;
    project->bgOffsetX = -4;
    project->fgImage = "mask.gif";
    project->fgAlignY = 2;
    project->inputFile = "feed.txt";
    project->readFromFile = 1;
    project->refreshRate = 60;
    project->tokenize = 0;
    project->reloadInterval = 120;
    project->codeBase = "applets/";
    project->exportAllTokens = 1;
    project->borderAuto = 0;
    project->borderStyle = 4;
    project->borderTopColor = 0xEEEEEE;
    project->frameSize = 2;
    project->frameColor = 0x0000FF;
    project->linePause = 400;
    project->displayStyle = 7;
    project->scrollPosition = 6;
    project->scrollUpX = 3;
    project->scrollDownY = 80;
    project->showScrollButtons = 1;

    // The new document's first headline is changed in place rather than a new one being added.
    auto *text = static_cast<ObjectHeadline *>(rootItem->FirstChild()->GetNode());
    text->text = "Breaking: ${date.%A} it's \"news\"";
    text->name = ObjectHeadline::TextLabel(text->text);
    text->alignment = 3;
    text->color = 0x0000C0;
    text->url = "https://example.com/a?b=c&d='e'";
    text->target = "_blank";
    text->status = "Read more";
    text->fontName = "Courier";
    text->bold = 1;
    text->italic = 1;
    text->fontSize = 18;
    text->useExpiryDate = 1;
    // Seven weekday flags: the first and last are off, the five in between on.
    text->days = {0, 1, 1, 1, 1, 1, 0};

    auto image = std::make_unique<ObjectHeadline>(&doc, project);
    image->type = ObjectHeadline::TypeImage;
    image->image = "logo.png";
    image->name = "Image: logo.png";
    image->block = 0;
    // release() keeps the unique_ptr from deleting the node at the end of the scope once it has
    // been inserted into the tree.
    image.release()->InsertIntoTree(&doc, true, rootItem, ItemTree::Last);

    auto line = std::make_unique<ObjectHeadline>(&doc, project);
    line->type = ObjectHeadline::TypeLine;
    line->name = "Line";
    line->useCommenceDate = 1;
    line.release()->InsertIntoTree(&doc, true, rootItem, ItemTree::Last);

    TreeItem *textItem = rootItem->FirstChild();
    // The event is made under the text headline's item, and its output action under the event.
    auto *clicked = new ObjectEvent(&doc, text, "EventClicked");
    TreeItem *clickedItem = doc.InsertNode(clicked, textItem, ItemTree::Last);
    auto *say = new OutputAction(&doc, clicked);
    say->text = "clicked";
    doc.InsertNode(say, clickedItem, ItemTree::Last);

    auto events = std::make_unique<ObjectEvents>(&doc, project);
    TreeItem *eventsItem = events.release()->InsertIntoTree(&doc, true, rootItem, ItemTree::Last);
    // OnStart and OnTimer1 are looked up only after the events list is inserted, so they must
    // exist once InsertIntoTree returns.
    TreeItem *onStart = FindChild(eventsItem, "OnStart");
    Node *start = onStart->GetNode();

    // Each action is made with OnStart's node as its parent and inserted by the loop below. The
    // action-page tests index OnStart's children by that insertion order.
    auto *assign = new AssignAction(&doc, start);
    assign->variable = "x";
    assign->operation = 1;
    assign->operand1 = "x";
    assign->operand2 = "1";
    auto *script = new ScriptAction(&doc, start);
    script->scriptType = 1;
    // The script holds a CRLF line break, which the script page and the statement tests depend on.
    script->script = "alert('hi');\r\nfoo();";
    auto *timer = new TimerAction(&doc, start);
    timer->timerNumber = 1;
    timer->duration = 5000;
    auto *read = new ReadAction(&doc, start);
    read->file = "more.txt";
    read->reset = 0;
    auto *pause = new PauseAction(&doc, start);
    pause->duration = 250;
    auto *internet = new InternetAction(&doc, start);
    internet->url = "http://example.org/";
    auto *output = new OutputAction(&doc, start);
    output->destination = 1;
    output->text = "started at ${date.%H:%M}";
    auto *cursor = new CursorAction(&doc, start);
    cursor->cursor = 12;
    auto *audio = new AudioAction(&doc, start);
    audio->file = "ding.au";
    audio->mode = 1;
    // Each action is appended last in turn, so the tree order is the order of this list.
    for (Node *action : std::initializer_list<Node *>{assign, script, timer, read, pause, internet,
                                                      output, cursor, audio})
        doc.InsertNode(action, onStart, ItemTree::Last);

    TreeItem *onTimer1 = FindChild(eventsItem, "OnTimer1");
    auto *again = new TimerAction(&doc, onTimer1->GetNode());
    again->duration = 5000;
    doc.InsertNode(again, onTimer1, ItemTree::Last);

    // Run again after every insertion, so the image and line headlines added above also get the
    // fixed dates.
    FixDates(rootItem);
    // The project and its first headline were made, labelled and selected before their values
    // were set here. As after any change made outside the pages (a paste, a file read), the
    // outline shows the new names and the open pages reload: a page still showing the blank
    // project's values would write them back the first time it is left.
    doc.Tree().SetLabel(rootItem, project->name);
    doc.Tree().SetLabel(textItem, text->name);
    doc.Tree().Select(rootItem);
    doc.App().RefreshPages();
    // Cleared last, after the labels and pages have been refreshed, so the built project reads as
    // unmodified.
    doc.SetModifiedFlag(false);
}

std::vector<std::uint8_t> BuildOldFile(const OldProjectFile &f)
{
    ArchiveWriter w;
    // Short helpers: i32 writes one 32-bit int, and colour writes a colour under the name "c".
    auto i32 = [&w](std::int32_t v) { w.WriteInt(v); };
    auto colour = [&w](Color c) { w.Colour("c", c); };
    // A reader of the old layout expects each field at exactly its position, so the order of these
    // writes is the file format itself.
    w.WriteString(f.version);
    w.WriteString(f.build);
    w.WriteString(f.htmlPath);
    i32(f.width);
    i32(f.height);
    i32(f.borderSize);
    i32(f.borderStyle);
    colour(f.borderColor);
    colour(f.bgColor);
    w.WriteString(f.dropped);
    i32(f.hMargin);
    i32(f.displayStyle);
    i32(f.fadeRate);
    i32(f.scrollRate);
    i32(f.blockPause);
    i32(f.pagePause);
    i32(f.blockSpacing);
    i32(f.highlight);
    colour(f.highlightColor);
    w.WriteString(f.inputFile);
    i32(f.reloadInterval);
    i32(f.readMode);
    // Each list is written as its count, then its entries.
    i32(static_cast<std::int32_t>(f.texts.size()));
    for (const std::string &t : f.texts)
        w.WriteString(t);
    i32(static_cast<std::int32_t>(f.headlines.size()));
    for (const OldHeadlineRecord &r : f.headlines) {
        colour(r.color);
        w.WriteString(r.url);
        w.WriteString(r.target);
        i32(r.alignment);
        w.WriteString(r.fontName);
        i32(r.fontSize);
        i32(r.bold);
        i32(r.italic);
        // Exactly seven day ints per headline, taken from the fixed-size array.
        for (std::int32_t d : r.days)
            i32(d);
        i32(r.useExpiryDate);
        OleDate expiry = r.expiryDate;
        w.Date("d", expiry);
        i32(r.useCommenceDate);
        OleDate commence = r.commenceDate;
        w.Date("d", commence);
    }
    // Hands over everything written.
    return w.TakeBytes();
}

} // namespace tickora
