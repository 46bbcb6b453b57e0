/*
 * Builds the headline document's project root and imports project files older than 1.10. The
 * import reads the old flat layout field by field into a new ObjectProject and checks each claimed
 * count against the bytes left before it allocates. It gathers the headline records, then maps the
 * old border and display codes. Only after that does it insert the root and one text headline per
 * record, so a read failure returns before any node is inserted.
 */
#include "content/doc.h"

#include "content/nodekinds.h"
#include "content/objectevents.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "content/oldtext.h"
#include "core/archivereader.h"
#include "core/colorutils.h"

#include <array>
#include <vector>

namespace tickora {

namespace {

// One headline as files before 1.10 stored it.
struct OldHeadline {
    Color color = 0;
    std::string url;
    std::string target;
    std::int32_t alignment = 0;
    std::string fontName;
    std::int32_t fontSize = 0;
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    // One flag per weekday, copied unchanged into the headline's days.
    std::array<std::int32_t, 7> days{};
    std::int32_t useExpiryDate = 0;
    OleDate expiryDate;
    std::int32_t useCommenceDate = 0;
    OleDate commenceDate;
};

// The fewest bytes an old headline record can take: seven numbers (colour, alignment, font size,
// bold, italic, two use-date flags), seven day flags, three empty texts and two 12-byte dates.
const std::size_t kMinOldHeadlineBytes = 4 * 7 + 4 * 7 + 3 + 2 * 12;

} // namespace

Doc::Doc(Application &app) : Document(app)
{
    RegisterContentKinds();
}

Doc::~Doc() = default;

std::unique_ptr<Node> Doc::CreateRoot()
{
    return std::make_unique<ObjectProject>(this, nullptr);
}

std::string Doc::ConvertOldText(const std::string &text)
{
    return tickora::ConvertOldText(text);
}

bool Doc::ReadsOldLayout(const std::string &version, const std::string &) const
{
    // A plain string comparison, character by character: "1.05" counts as old, while "1.10" and
    // "1.2" do not.
    return version < "1.10";
}

bool Doc::ImportOldVersion(Archive &archive, const std::string &version, const std::string &build)
{
    // False tells the caller this is not the old layout; true means handled, with any failure
    // recorded on the archive.
    if (!ReadsOldLayout(version, build))
        return false;
    // The old layout is read by position, which needs the reader's untagged reads.
    auto *reader = dynamic_cast<ArchiveReader *>(&archive);
    if (!reader) {
        archive.Fail("this archive cannot be read");
        return true;
    }
    ArchiveReader &ar = *reader;

    // Owned here until it is inserted, so every early return discards the half-read project.
    std::unique_ptr<Node> rootNode = CreateRoot();
    auto *project = static_cast<ObjectProject *>(rootNode.get());
    htmlPath = ar.ReadString();
    project->width = ar.ReadInt();
    project->height = ar.ReadInt();
    project->borderSize = ar.ReadInt();
    // The old border style and colour are kept aside and mapped once all records are read.
    const std::int32_t oldBorder = ar.ReadInt();
    Color oldBorderColor = 0;
    ar.Colour("borderColor", oldBorderColor);
    ar.Colour("bgColor", project->bgColor);
    // Read only to stay in step with the layout; its value is dropped.
    ar.ReadString();
    project->hMargin = ar.ReadInt();
    const std::int32_t oldDisplay = ar.ReadInt();
    project->fadeRate = ar.ReadInt();
    project->scrollRate = ar.ReadInt();
    project->blockPause = ar.ReadInt();
    project->pagePause = ar.ReadInt();
    project->blockSpacing = ar.ReadInt();
    project->highlight = ar.ReadInt();
    ar.Colour("highlightColor", project->highlightColor);
    project->inputFile = ar.ReadString();
    project->reloadInterval = ar.ReadInt();
    // Any value other than 1 becomes 0.
    project->readFromFile = ar.ReadInt() == 1 ? 1 : 0;

    const std::int32_t textCount = ar.ReadInt();
    if (!ar.Ok())
        return true;
    // Every text takes at least one byte, so a count beyond the remaining bytes cannot be genuine
    // and is refused before anything is read.
    if (textCount < 0 || static_cast<std::size_t>(textCount) > ar.Remaining()) {
        ar.Fail("the file claims " + std::to_string(textCount) + " headline texts where "
                + std::to_string(ar.Remaining()) + " bytes are left");
        return true;
    }
    std::vector<std::string> texts;
    // Stops at the first failed read; the Ok check after the next count then returns.
    for (std::int32_t i = 0; i < textCount && ar.Ok(); ++i)
        texts.push_back(ar.ReadString());

    const std::int32_t headlineCount = ar.ReadInt();
    if (!ar.Ok())
        return true;
    // Record i takes texts[i], so more records than texts are refused; surplus texts are simply
    // unused.
    if (headlineCount < 0 || headlineCount > textCount) {
        ar.Fail("the file has " + std::to_string(headlineCount) + " headline records but only "
                + std::to_string(textCount) + " headline texts");
        return true;
    }
    // Divides instead of multiplying, so a huge count cannot overflow; each record needs at least
    // 83 bytes, so 830 bytes left allow 10 records.
    if (static_cast<std::size_t>(headlineCount) > ar.Remaining() / kMinOldHeadlineBytes) {
        ar.Fail("the file claims " + std::to_string(headlineCount) + " headline records where "
                + std::to_string(ar.Remaining()) + " bytes are left");
        return true;
    }
    // The +1 counts the project root as well as one node per record.
    if (!ChargeNodes(ar, static_cast<std::uint64_t>(headlineCount) + 1))
        return true;
    std::vector<OldHeadline> records(static_cast<std::size_t>(headlineCount));
    for (OldHeadline &r : records) {
        ar.Colour("color", r.color);
        r.url = ar.ReadString();
        r.target = ar.ReadString();
        r.alignment = ar.ReadInt();
        r.fontName = ar.ReadString();
        r.fontSize = ar.ReadInt();
        r.bold = ar.ReadInt();
        r.italic = ar.ReadInt();
        for (std::int32_t &day : r.days)
            day = ar.ReadInt();
        r.useExpiryDate = ar.ReadInt();
        ar.Date("expiryDate", r.expiryDate);
        r.useCommenceDate = ar.ReadInt();
        ar.Date("commenceDate", r.commenceDate);
        // A failed record abandons the import; nothing has been inserted yet.
        if (!ar.Ok())
            return true;
    }

    // Old borders were one colour and a style; the three-colour border is derived from it.
    project->borderAuto = 0;
    // Codes 1 and 3 lighten the top and darken the bottom, while 2 and 4 do the reverse; 1 and 2
    // give style 2, and 3 and 4 give style 3. Code 4 thus gives a darkened top, a lightened bottom
    // and style 3. Other codes leave the border colours and style as created.
    switch (oldBorder) {
    case 1:
    case 3:
        project->borderTopColor = LightenColor(oldBorderColor, 200);
        project->borderMidColor = oldBorderColor;
        project->borderBotColor = DarkenColor(oldBorderColor, 200);
        project->borderStyle = oldBorder == 1 ? 2 : 3;
        break;
    case 2:
    case 4:
        project->borderTopColor = DarkenColor(oldBorderColor, 200);
        project->borderMidColor = oldBorderColor;
        project->borderBotColor = LightenColor(oldBorderColor, 200);
        project->borderStyle = oldBorder == 2 ? 2 : 3;
        break;
    default:
        break;
    }
    // Old display codes 0, 1 and 2 become 2, 0 and 4; any other code is kept, so 3 stays 3.
    switch (oldDisplay) {
    case 0:
        project->displayStyle = 2;
        break;
    case 1:
        project->displayStyle = 0;
        break;
    case 2:
        project->displayStyle = 4;
        break;
    default:
        project->displayStyle = oldDisplay;
        break;
    }
    project->linePause = 0;

    // From here the document owns the root; the records become its children in file order.
    TreeItem *rootItem = InsertNode(rootNode.release(), nullptr, ItemTree::Last);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const OldHeadline &r = records[i];
        std::unique_ptr<Node> node = CreateObject(project, KindHeadline);
        auto *headline = static_cast<ObjectHeadline *>(node.get());
        headline->type = ObjectHeadline::TypeText;
        // texts[i] is the text paired with record i, rewritten by ConvertOldText.
        headline->text = ConvertOldText(texts[i]);
        headline->fontName = r.fontName;
        headline->fontSize = r.fontSize;
        headline->bold = r.bold;
        headline->italic = r.italic;
        headline->alignment = r.alignment;
        headline->color = r.color;
        headline->url = r.url;
        headline->target = r.target;
        headline->days = r.days;
        headline->useExpiryDate = r.useExpiryDate;
        headline->useCommenceDate = r.useCommenceDate;
        headline->expiryDate = r.expiryDate;
        headline->commenceDate = r.commenceDate;
        // The tree label comes from the converted text, not the raw old one.
        headline->name = ObjectHeadline::TextLabel(headline->text);
        // Inserted with the defaults flag set, last under the root.
        node.release()->InsertIntoTree(this, true, rootItem, ItemTree::Last);
    }
    return true;
}

} // namespace tickora
