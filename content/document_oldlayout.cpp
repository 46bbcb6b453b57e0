// The import of project files older than version 1.10, which stored the project and its
// headlines as one record of another layout.
#include "content/document.h"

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
    // Seven day flags, read in order and copied whole to the headline's `days`.
    std::array<std::int32_t, 7> days{};
    std::int32_t useExpiryDate = 0;
    OleDate expiryDate;
    std::int32_t useCommenceDate = 0;
    OleDate commenceDate;
};

// The fewest bytes an old headline record can take: seven numbers (colour, alignment, font size,
// bold, italic, two use-date flags), seven day flags, three empty texts and two 12-byte dates.
const std::size_t kMinOldHeadlineBytes = 4 * 7 + 4 * 7 + 3 + 2 * 12;

// What the old layout stores in another form than today's fields.
struct OldProjectForms {
    // The old border style number; `ConvertOldProject` maps it onto today's border fields.
    std::int32_t border = 0;
    Color borderColor = 0;
    // The old display style number, which `ConvertOldProject` renumbers.
    std::int32_t display = 0;
};

OldProjectForms ReadOldProject(ArchiveReader &ar, ObjectProject &project)
{
    OldProjectForms old;
    project.width = ar.ReadInt();
    project.height = ar.ReadInt();
    project.borderSize = ar.ReadInt();
    old.border = ar.ReadInt();
    ar.Colour("borderColor", old.borderColor);
    ar.Colour("bgColor", project.bgColor);
    // A text the current project has no field for is read and dropped, so that the fields after it
    // line up.
    ar.ReadString();
    project.hMargin = ar.ReadInt();
    old.display = ar.ReadInt();
    project.fadeRate = ar.ReadInt();
    project.scrollRate = ar.ReadInt();
    project.blockPause = ar.ReadInt();
    project.pagePause = ar.ReadInt();
    project.blockSpacing = ar.ReadInt();
    project.highlight = ar.ReadInt();
    ar.Colour("highlightColor", project.highlightColor);
    project.inputFile = ar.ReadString();
    project.reloadInterval = ar.ReadInt();
    // Only a stored 1 turns reading from a file on; any other value gives 0.
    project.readFromFile = ar.ReadInt() == 1 ? 1 : 0;
    return old;
}

// The headline texts; false when the archive failed or its count cannot fit the bytes left.
bool ReadOldTexts(ArchiveReader &ar, std::int32_t &textCount, std::vector<std::string> &texts)
{
    textCount = ar.ReadInt();
    if (!ar.Ok())
        return false;
    // Each text takes at least one byte, so a count above the bytes left cannot be true. It is
    // refused before the loop can run that many times.
    if (textCount < 0 || static_cast<std::size_t>(textCount) > ar.Remaining()) {
        ar.Fail("the file claims " + std::to_string(textCount) + " headline texts where "
                + std::to_string(ar.Remaining()) + " bytes are left");
        return false;
    }
    // The loop stops at the first failed read. The caller's next step checks `ar.Ok()`.
    for (std::int32_t i = 0; i < textCount && ar.Ok(); ++i)
        texts.push_back(ar.ReadString());
    return true;
}

// The number of headline records; false when the archive failed or the count does not fit the
// texts or the bytes left.
bool ReadOldRecordCount(ArchiveReader &ar, std::int32_t textCount, std::int32_t &headlineCount)
{
    headlineCount = ar.ReadInt();
    if (!ar.Ok())
        return false;
    // Record i takes texts[i], so there can be no more records than texts; texts past the last
    // record are ignored.
    if (headlineCount < 0 || headlineCount > textCount) {
        ar.Fail("the file has " + std::to_string(headlineCount) + " headline records but only "
                + std::to_string(textCount) + " headline texts");
        return false;
    }
    // Dividing rather than multiplying keeps the check free of overflow. With 200 bytes left and
    // 83 bytes per smallest record, at most 2 records fit.
    if (static_cast<std::size_t>(headlineCount) > ar.Remaining() / kMinOldHeadlineBytes) {
        ar.Fail("the file claims " + std::to_string(headlineCount) + " headline records where "
                + std::to_string(ar.Remaining()) + " bytes are left");
        return false;
    }
    return true;
}

// False when the archive failed.
bool ReadOldRecords(ArchiveReader &ar, std::vector<OldHeadline> &records)
{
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
        if (!ar.Ok())
            return false;
    }
    return true;
}

// Old borders were one colour and a style; the three-colour border is derived from it. The old
// display styles are numbered differently.
void ConvertOldProject(ObjectProject &project, const OldProjectForms &old)
{
    // Explicit colours are set below, so automatic border colouring is switched off.
    project.borderAuto = 0;
    // Styles 1 and 3 put the lightened colour on top, and 2 and 4 the darkened one. Styles 1 and 2
    // become border style 2, and 3 and 4 become style 3. Any other value leaves the border colours
    // and style unchanged; for example, old style 4 gives a dark top, a light bottom and style 3.
    switch (old.border) {
    case 1:
    case 3:
        project.borderTopColor = LightenColor(old.borderColor, 200);
        project.borderMidColor = old.borderColor;
        project.borderBotColor = DarkenColor(old.borderColor, 200);
        project.borderStyle = old.border == 1 ? 2 : 3;
        break;
    case 2:
    case 4:
        project.borderTopColor = DarkenColor(old.borderColor, 200);
        project.borderMidColor = old.borderColor;
        project.borderBotColor = LightenColor(old.borderColor, 200);
        project.borderStyle = old.border == 2 ? 2 : 3;
        break;
    default:
        break;
    }
    // Display 0 becomes 2, 1 becomes 0 and 2 becomes 4. Higher numbers carry over unchanged.
    switch (old.display) {
    case 0:
        project.displayStyle = 2;
        break;
    case 1:
        project.displayStyle = 0;
        break;
    case 2:
        project.displayStyle = 4;
        break;
    default:
        project.displayStyle = old.display;
        break;
    }
    project.linePause = 0;
}

} // namespace

bool Document::ReadsOldLayout(const std::string &version, const std::string &) const
{
    // Versions are compared as texts by std::string ordering, and the build is ignored. "1.05"
    // counts as old, while "1.10" does not.
    return version < "1.10";
}

bool Document::ImportOldVersion(Archive &archive, const std::string &version,
                                const std::string &build)
{
    // A false result means the file is not in the old layout. A true result means this method
    // handled the file, even if reading failed; the caller must then check `ar.Ok()`.
    if (!ReadsOldLayout(version, build))
        return false;
    auto *reader = dynamic_cast<ArchiveReader *>(&archive);
    if (!reader) {
        archive.Fail("this archive cannot be read");
        return true;
    }
    ArchiveReader &ar = *reader;

    std::unique_ptr<Node> rootNode = CreateRoot();
    auto *project = static_cast<ObjectProject *>(rootNode.get());
    // In the old layout the page path follows the header directly, ahead of the project fields.
    htmlPath = ar.ReadString();
    const OldProjectForms old = ReadOldProject(ar, *project);

    std::int32_t textCount = 0;
    std::vector<std::string> texts;
    if (!ReadOldTexts(ar, textCount, texts))
        return true;
    std::int32_t headlineCount = 0;
    if (!ReadOldRecordCount(ar, textCount, headlineCount))
        return true;
    // The root is charged along with the headlines. Charging happens before the record vector is
    // sized, so a count that the file's size does not warrant never allocates.
    if (!ChargeNodes(ar, static_cast<std::uint64_t>(headlineCount) + 1))
        return true;
    std::vector<OldHeadline> records(static_cast<std::size_t>(headlineCount));
    if (!ReadOldRecords(ar, records))
        return true;
    // The project is converted only once every record has been read, and the root enters the tree
    // only then.
    ConvertOldProject(*project, old);

    TreeItem *rootItem = InsertNode(rootNode.release(), nullptr, ItemTree::Last);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const OldHeadline &r = records[i];
        std::unique_ptr<Node> node = CreateObject(project, KindHeadline);
        auto *headline = static_cast<ObjectHeadline *>(node.get());
        headline->type = ObjectHeadline::TypeText;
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
        headline->name = ObjectHeadline::TextLabel(headline->text);
        // Ownership of the headline passes to the tree as it is added under the root.
        node.release()->InsertIntoTree(this, true, rootItem, ItemTree::Last);
    }
    return true;
}

} // namespace tickora
