// A feed's items put into a project: where they go, what they carry, the mark that lets a later
// import replace them, and that the user's own headlines (including edited or duplicated feed
// headlines) are never touched. The mark must leave the file's layout and the page as they are.
#include "content/feedheadlines.h"
#include "content/nodekinds.h"
#include "content/objectevents.h"
#include "content/objectheadline.h"
#include "core/oledate.h"
#include "core/paramemitter.h"
#include "resources/ids/commandids.h"
#include "support/docfixture.h"

#include <gtest/gtest.h>

namespace tickora {
namespace {

class FeedHeadlinesTest : public DocFixture
{
protected:
    void SetUp() override
    {
        // The blank project's headline is the user's own, as is one more.
        Headline(0).text = "Ours";
        Headline(0).name = ObjectHeadline::TextLabel("Ours");
    }

    ObjectHeadline &Headline(int row)
    {
        return static_cast<ObjectHeadline &>(*root()->Child(row)->GetNode());
    }

    TreeItem *AddOwn(const std::string &text)
    {
        auto h = std::make_unique<ObjectHeadline>(&doc(), root()->GetNode());
        h->text = text;
        h->name = ObjectHeadline::TextLabel(text);
        return h.release()->InsertIntoTree(&doc(), true, root(),
                                           doc().LastChildOfKind(root(), KindHeadline));
    }

    static std::vector<FeedHeadline> Items(std::initializer_list<const char *> texts)
    {
        std::vector<FeedHeadline> items;
        for (const char *text : texts) {
            FeedHeadline item;
            item.text = text;
            item.url = std::string("https://example.com/") + text;
            item.status = std::string("About ") + text;
            item.hasDate = true;
            item.date = OleDateFromParts(2026, 12, 14);
            items.push_back(item);
        }
        return items;
    }

    // The texts of the root's children, feed headlines marked with a star.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (TreeItem *item = root()->FirstChild(); item; item = item->NextSibling()) {
            if (item->GetNode()->typeCode != KindHeadline) {
                texts.push_back(item->GetNode()->name);
                continue;
            }
            const auto &h = static_cast<const ObjectHeadline &>(*item->GetNode());
            texts.push_back((FeedHeadlines::IsFromFeed(h) ? "*" : "") + h.text);
        }
        return texts;
    }
};

TEST_F(FeedHeadlinesTest, ItemsBecomeLinkedTextHeadlinesWithTheChosenExtras)
{
    struct Case {
        const char *what;
        FeedImportOptions options;
        std::string target, status;
        bool commence;
    };
    FeedImportOptions plain;
    FeedImportOptions all;
    all.target = "_blank";
    all.status = true;
    all.dates = true;
    for (const Case &c : {Case{"defaults", plain, "_self", "", false},
                          Case{"target, status and dates", all, "_blank", "About a", true}}) {
        doc().OnNewDocument();
        SetUp();
        const auto outcome = FeedHeadlines::Import(doc(), Items({"a"}), c.options);
        EXPECT_EQ(outcome.added, 1) << c.what;
        ASSERT_EQ(root()->ChildCount(), 2) << c.what;
        const ObjectHeadline &h = Headline(1);
        EXPECT_EQ(h.type, ObjectHeadline::TypeText) << c.what;
        EXPECT_EQ(h.text, "a") << c.what;
        EXPECT_EQ(h.url, "https://example.com/a") << c.what;
        EXPECT_EQ(h.block, 1) << c.what;
        EXPECT_EQ(h.target, c.target) << c.what;
        EXPECT_EQ(h.status, c.status) << c.what;
        EXPECT_EQ(h.useCommenceDate, c.commence ? 1 : 0) << c.what;
        if (c.commence) {
            EXPECT_EQ(h.commenceDate, OleDateFromParts(2026, 12, 14)) << c.what;
        }
        EXPECT_EQ(h.name, "Feed: a") << c.what;
        EXPECT_EQ(root()->Child(1)->Label(), "Feed: a") << c.what;
        EXPECT_TRUE(FeedHeadlines::IsFromFeed(h)) << c.what;
    }
}

TEST_F(FeedHeadlinesTest, NewItemsGoAfterTheLastHeadlineAndMaxTakesTheFirst)
{
    auto events = std::make_unique<ObjectEvents>(&doc(), root()->GetNode());
    events.release()->InsertIntoTree(&doc(), true, root(), ItemTree::Last);
    FeedImportOptions options;
    options.maxItems = 2;
    FeedHeadlines::Import(doc(), Items({"a", "b", "c"}), options);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Ours", "*a", "*b", "Events"}));
    // Without --replace a second import adds beside the first.
    FeedHeadlines::Import(doc(), Items({"d"}), FeedImportOptions());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Ours", "*a", "*b", "*d", "Events"}));
}

TEST_F(FeedHeadlinesTest, ReplaceTakesThePlaceAndLookOfEarlierImportsAndLeavesTheUsersOwn)
{
    FeedHeadlines::Import(doc(), Items({"a", "b"}), FeedImportOptions());
    AddOwn("Mine");
    // The user styles the first feed headline, edits the second (making it theirs) and
    // duplicates the first (the copy is theirs: it has a new headline's name).
    Headline(1).fontName = "Courier";
    Headline(1).fontSize = 20;
    Headline(1).color = 0x0000FF;
    Headline(2).text = "b, edited";
    Headline(2).name = ObjectHeadline::TextLabel(Headline(2).text);
    tree().Select(root()->Child(1));
    doc().OnCommand(ID_EDIT_DUPLICATE);
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Ours", "*a", "a", "b, edited", "Mine"}));

    FeedImportOptions options;
    options.replace = true;
    const auto outcome = FeedHeadlines::Import(doc(), Items({"x", "y"}), options);
    EXPECT_EQ(outcome.removed, 1);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Ours", "*x", "*y", "a", "b, edited", "Mine"}));
    for (int row : {1, 2}) {
        EXPECT_EQ(Headline(row).fontName, "Courier");
        EXPECT_EQ(Headline(row).fontSize, 20);
        EXPECT_EQ(Headline(row).color, 0x0000FFu);
    }

    // Replacing when no earlier import is left adds after the last headline.
    options.replace = true;
    for (TreeItem *item = root()->Child(1); item->GetNode()->name.rfind("Feed: ", 0) == 0;
         item = root()->Child(1))
        doc().DeleteNode(item, false);
    FeedHeadlines::Import(doc(), Items({"z"}), options);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Ours", "a", "b, edited", "Mine", "*z"}));
}

TEST_F(FeedHeadlinesTest, TheMarkChangesNeitherTheFileLayoutNorThePage)
{
    FeedHeadlines::Import(doc(), Items({"a"}), FeedImportOptions());
    const std::string page = doc().WritePage(0);
    const std::string input = doc().BuildParameters(InputFileMode, std::string());
    const std::vector<std::uint8_t> marked = doc().SaveToBytes();

    // The same headline with a designer-made name: the page and input file are the same, the
    // file differs only by the name's bytes ("Feed" for "Text").
    Headline(1).name = ObjectHeadline::TextLabel("a");
    EXPECT_EQ(doc().WritePage(0), page);
    EXPECT_EQ(doc().BuildParameters(InputFileMode, std::string()), input);
    const std::vector<std::uint8_t> unmarked = doc().SaveToBytes();
    ASSERT_EQ(marked.size(), unmarked.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < marked.size(); ++i)
        differing += marked[i] != unmarked[i];
    EXPECT_EQ(differing, 3u); // "Feed" and "Text" share the "e"

    // And the mark reads back from the file.
    std::string error;
    ASSERT_TRUE(doc().LoadFromBytes(marked, &error)) << error;
    EXPECT_TRUE(FeedHeadlines::IsFromFeed(Headline(1)));
    EXPECT_EQ(FeedHeadlines::InProject(doc()).size(), 1u);
}

TEST_F(FeedHeadlinesTest, OnlyAnExactMarkCounts)
{
    struct Case {
        const char *what;
        std::string name;
        std::int32_t type;
        bool fromFeed;
    };
    const Case cases[] = {
        {"feed label", "Feed: a", ObjectHeadline::TypeText, true},
        {"designer label", "Text: a", ObjectHeadline::TypeText, false},
        {"label of another text", "Feed: b", ObjectHeadline::TypeText, false},
        {"feed label on a line", "Feed: a", ObjectHeadline::TypeLine, false},
    };
    for (const Case &c : cases) {
        Headline(0).text = "a";
        Headline(0).name = c.name;
        Headline(0).type = c.type;
        EXPECT_EQ(FeedHeadlines::IsFromFeed(Headline(0)), c.fromFeed) << c.what;
    }
    // A text of several lines is labelled on one, as the designer labels it.
    Headline(0).type = ObjectHeadline::TypeText;
    Headline(0).text = "two\r\nlines";
    EXPECT_EQ(FeedHeadlines::Label(Headline(0).text), "Feed: two  lines");
}

TEST_F(FeedHeadlinesTest, NothingToImportChangesNothing)
{
    FeedHeadlines::Import(doc(), Items({"a"}), FeedImportOptions());
    const std::vector<std::uint8_t> before = doc().SaveToBytes();
    FeedImportOptions options;
    options.replace = true;
    const auto outcome = FeedHeadlines::Import(doc(), {}, options);
    EXPECT_EQ(outcome.added, 0);
    EXPECT_EQ(outcome.removed, 0);
    EXPECT_EQ(doc().SaveToBytes(), before);
}

} // namespace
} // namespace tickora
