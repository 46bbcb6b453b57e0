#include "content/objectheadline.h"

#include "content/document.h"
#include "content/nodekinds.h"
#include "core/archive.h"
#include "core/archivereader.h"
#include "core/oledate.h"

namespace tickora {

namespace {
const char *const kDayKeys[7] = {"sunday",   "monday", "tuesday", "wednesday",
                                 "thursday", "friday", "saturday"};
} // namespace

ObjectHeadline::ObjectHeadline(Document *document, Node *parent)
    : Node(document, parent, std::string(), 302)
{
    typeCode = KindHeadline;
    // One read from a file takes every field from it: making up a new headline's text, label
    // and dates (a clock read) would be work thrown away. (The name is the label made below or
    // the one read, so it starts empty, which costs no allocation.)
    if (document && document->ReadingFile())
        return;
    text = "Enter headline here...";
    expiryDate = OleDateNow();
    commenceDate = expiryDate;
    name = TextLabel(text);
}

std::string ObjectHeadline::TextLabel(std::string_view t)
{
    std::string label = "Text: ";
    label += t;
    for (char &c : label) {
        if (c == '\r' || c == '\t' || c == '\n' || c == '\f')
            c = ' ';
    }
    return label;
}

// The layout, for any archive; read from a file, it goes through the reader itself, so that the
// twenty-odd fields of each of many headlines cost no virtual call each.
template<class Ar> void ObjectHeadline::TransferFields(Ar &ar)
{
    ar.String("name", name);
    ar.Int("alignment", alignment);
    ar.Colour("color", color);
    ar.Int("block", block);
    ar.String("image", image);
    ar.Int("type", type);
    ar.String("text", text);
    ar.String("status", status);
    ar.String("url", url);
    ar.String("target", target);
    ar.String("fontName", fontName);
    ar.Int("bold", bold);
    ar.Int("italic", italic);
    ar.Int("fontSize", fontSize);
    for (int i = 0; i < 7; ++i)
        ar.Int(kDayKeys[i], days[i]);
    ar.Int("useExpiryDate", useExpiryDate);
    ar.Date("expiryDate", expiryDate);
    ar.Int("useCommenceDate", useCommenceDate);
    ar.Date("commenceDate", commenceDate);
}

void ObjectHeadline::Serialize(Archive &ar)
{
    if (ArchiveReader *reader = ar.Reader())
        TransferFields(*reader);
    else
        TransferFields(ar);
}

std::int32_t ObjectHeadline::GetChildBitmap(const Node *child, std::int32_t defaultId) const
{
    if (child && child->name == "OnClicked")
        return 312;
    if (child && child->name == "OnOver")
        return 313;
    return defaultId;
}

TreeItem *ObjectHeadline::InsertIntoTree(Document *document, bool, TreeItem *parentItem,
                                         TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

int ObjectHeadline::GetHelpId() const
{
    return 2200;
}

} // namespace tickora
