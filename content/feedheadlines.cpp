/*
 * Imports feed items as text headlines under the project root and recognises the headlines an
 * earlier import made by their stored name. Label builds that name from a headline's text,
 * IsFromFeed checks it, and InProject and Import use it while scanning only the root's direct
 * children. Import can delete the earlier feed headlines, keeping the position and look of the
 * first of them, then creates the new headlines and inserts them one after another in feed order.
 */
#include "content/feedheadlines.h"

#include "content/document.h"
#include "content/nodekinds.h"
#include "content/objectheadline.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace tickora {

namespace {

constexpr const char *kTextPrefix = "Text: ";
constexpr const char *kFeedPrefix = "Feed: ";

// What a user styles on a headline, carried from the headlines an import replaces to the new ones.
struct Look {
    std::int32_t alignment;
    Color color;
    std::string fontName;
    std::int32_t bold;
    std::int32_t italic;
    std::int32_t fontSize;
    std::array<std::int32_t, 7> days;

    // Import takes this from the first headline it deletes and applies it to every new headline
    // before the text and link are set, so all of them share that styling.
    static Look Of(const ObjectHeadline &h)
    {
        return {h.alignment, h.color, h.fontName.str(), h.bold, h.italic, h.fontSize, h.days};
    }
    void ApplyTo(ObjectHeadline &h) const
    {
        h.alignment = alignment;
        h.color = color;
        h.fontName = fontName;
        h.bold = bold;
        h.italic = italic;
        h.fontSize = fontSize;
        h.days = days;
    }
};

} // namespace

std::string FeedHeadlines::Label(std::string_view text)
{
    // The text label's one-line rule, under the feed's own prefix.
    static const std::size_t textPrefix = std::char_traits<char>::length(kTextPrefix);
    // The length of kTextPrefix, six characters, is cut from the front of TextLabel's result and
    // kFeedPrefix is put there instead, so whatever TextLabel does to the text itself is kept.
    return kFeedPrefix + ObjectHeadline::TextLabel(text).substr(textPrefix);
}

bool FeedHeadlines::IsFromFeed(const ObjectHeadline &headline)
{
    // All three must hold; once the text is edited it no longer matches the stored name, and the
    // headline counts as the user's.
    return headline.typeCode == KindHeadline && headline.type == ObjectHeadline::TypeText
        && headline.name == Label(headline.text);
}

std::vector<ObjectHeadline *> FeedHeadlines::InProject(Document &doc)
{
    std::vector<ObjectHeadline *> found;
    TreeItem *root = doc.Tree().RootItem();
    if (!root)
        return found;
    // Only the root's direct children are examined; headlines nested deeper are never found.
    for (TreeItem *item = root->FirstChild(); item; item = item->NextSibling()) {
        Node *node = item->GetNode();
        if (!node || node->typeCode != KindHeadline)
            continue;
        auto *headline = static_cast<ObjectHeadline *>(node);
        if (IsFromFeed(*headline))
            found.push_back(headline);
    }
    return found;
}

FeedHeadlines::Outcome FeedHeadlines::Import(Document &doc, const std::vector<FeedHeadline> &items,
                                             const FeedImportOptions &options)
{
    Outcome outcome;
    TreeItem *root = doc.Tree().RootItem();
    // With no root, a root without a node, or no items, the outcome has zero counts and a null
    // first, and nothing changes.
    if (!root || !root->GetNode() || items.empty())
        return outcome;

    // Where the new headlines go, and whose look they take.
    TreeItem *after = nullptr;
    std::optional<Look> look;
    if (options.replace) {
        // The items are collected first and deleted afterwards, so the sibling walk never steps
        // onto an item that has already been removed.
        std::vector<TreeItem *> earlier;
        for (TreeItem *item = root->FirstChild(); item; item = item->NextSibling()) {
            Node *node = item->GetNode();
            if (node && node->typeCode == KindHeadline
                && IsFromFeed(*static_cast<ObjectHeadline *>(node)))
                earlier.push_back(item);
        }
        if (!earlier.empty()) {
            // The item before the first of them is no feed headline, so it stays.
            after = earlier.front()->PrevSibling();
            // ItemTree::First puts the new headlines at the start of the root's children when the
            // first feed headline had no previous sibling.
            if (!after)
                after = ItemTree::First;
            look = Look::Of(static_cast<const ObjectHeadline &>(*earlier.front()->GetNode()));
            for (TreeItem *item : earlier)
                doc.DeleteNode(item, false);
            outcome.removed = static_cast<int>(earlier.size());
        }
    }
    // Without replace, or with nothing to replace, the new headlines go after the root's last
    // headline child, or first when there is none.
    if (!after) {
        after = doc.LastChildOfKind(root, KindHeadline);
        if (!after)
            after = ItemTree::First;
    }

    // A maxItems of zero or less takes every item; for example, 12 items with maxItems 5 give 5
    // headlines, the first five of the feed.
    const std::size_t count = options.maxItems > 0
        ? std::min(items.size(), static_cast<std::size_t>(options.maxItems))
        : items.size();
    for (std::size_t i = 0; i < count; ++i) {
        const FeedHeadline &item = items[i];
        std::unique_ptr<Node> node = doc.CreateObject(root->GetNode(), KindHeadline);
        // A failed creation stops the loop; headlines already inserted stay in the tree and are
        // counted in added.
        if (!node)
            break;
        auto &headline = static_cast<ObjectHeadline &>(*node);
        if (look)
            look->ApplyTo(headline);
        headline.type = ObjectHeadline::TypeText;
        headline.text = item.text;
        // A link opens only from a headline that starts a block.
        headline.block = 1;
        headline.url = item.url;
        // A headline without a link gets an empty target, so the option's frame is stored only
        // where there is an address.
        headline.target = item.url.empty() ? std::string() : options.target;
        if (options.status)
            headline.status = item.status;
        if (options.dates && item.hasDate) {
            headline.useCommenceDate = 1;
            headline.commenceDate = item.date;
        }
        // The name is set last, from the final text, so that IsFromFeed recognises this headline
        // on the next import.
        headline.name = Label(headline.text);
        // Each insertion returns the new item, which becomes the anchor for the next one; this
        // keeps the feed's order, and the first item returned is recorded as outcome.first.
        after = node.release()->InsertIntoTree(&doc, true, root, after);
        if (!outcome.first)
            outcome.first = after;
        ++outcome.added;
    }
    return outcome;
}

} // namespace tickora
