/*
 * Holds the project root node. The constructor gives a new project the default identifier and its
 * outline label. Serialize moves every applet-wide setting through one archive, for both loading
 * and saving. InsertIntoTree places the node in the document's tree and, when asked for defaults,
 * adds one starter headline. CreateChild makes headlines. The file does not hold the label, so it
 * is rebuilt from the identifier both at construction and after loading.
 */
#include "content/objectproject.h"

#include "content/document.h"
#include "content/nodekinds.h"
#include "content/objectheadline.h"
#include "core/archive.h"

namespace tickora {

namespace {
// The application's product name, the identifier a new project starts with.
const char *const kDefaultIdentifier = "Tickora";
} // namespace

ObjectProject::ObjectProject(Document *document, Node *parent)
    : Node(document, parent, "Project", 311), identifier(kDefaultIdentifier)
{
    // Node's constructor was given "Project"; here that is replaced by the label for the
    // identifier, so a new project reads "Project: Tickora".
    typeCode = KindProject;
    name = LabelFor(identifier);
}

std::string ObjectProject::LabelFor(const std::string &id)
{
    return "Project: " + id;
}

// The same calls serve loading and saving, with ar.IsLoading() telling which, so every field added
// here is read and written by one line.
void ObjectProject::Serialize(Archive &ar)
{
    ar.String("identifier", identifier);
    ar.Int("height", height);
    ar.Int("width", width);
    ar.Int("hMargin", hMargin);
    ar.Int("vMargin", vMargin);
    ar.Int("highlight", highlight);
    ar.Colour("highlightColor", highlightColor);
    ar.Int("random", random);
    ar.Int("randomCount", randomCount);
    ar.Int("bgStyle", bgStyle);
    ar.String("bgImage", bgImage);
    ar.Colour("bgColor", bgColor);
    ar.Int("bgAlignX", bgAlignX);
    ar.Int("bgAlignY", bgAlignY);
    ar.Int("bgOffsetX", bgOffsetX);
    ar.Int("bgOffsetY", bgOffsetY);
    ar.Int("fgStyle", fgStyle);
    ar.String("fgImage", fgImage);
    ar.Int("fgAlignX", fgAlignX);
    ar.Int("fgAlignY", fgAlignY);
    ar.Int("fgOffsetX", fgOffsetX);
    ar.Int("fgOffsetY", fgOffsetY);
    ar.String("inputFile", inputFile);
    ar.Int("readFromFile", readFromFile);
    ar.Int("refreshRate", refreshRate);
    ar.Int("tokenize", tokenize);
    ar.Int("reloadInterval", reloadInterval);
    ar.String("codeBase", codeBase);
    // Files before version 1.10 build 46 do not carry this field; build strings compare as text.
    const Document *doc = GetDocument();
    // Saving always writes this field. Loading reads it only when the file's version is exactly
    // "1.10" and its build compares at least "46"; for any other file, exportAllTokens keeps its
    // member default of 0.
    if (!ar.IsLoading() || (doc && doc->fileVersion == "1.10" && doc->fileBuild >= "46"))
        ar.Int("exportAllTokens", exportAllTokens);
    ar.Int("borderSmooth", borderSmooth);
    ar.Int("borderAuto", borderAuto);
    ar.Int("borderStyle", borderStyle);
    ar.Int("borderSize", borderSize);
    ar.Colour("borderTopColor", borderTopColor);
    ar.Colour("borderMidColor", borderMidColor);
    ar.Colour("borderBotColor", borderBotColor);
    ar.Int("frameSize", frameSize);
    ar.Colour("frameColor", frameColor);
    ar.Int("blockPause", blockPause);
    ar.Int("blockSpacing", blockSpacing);
    ar.Int("linePause", linePause);
    ar.Int("lineSpacing", lineSpacing);
    ar.Int("scrollRate", scrollRate);
    ar.Int("pagePause", pagePause);
    ar.Int("typedPause", typedPause);
    ar.Int("fadeRate", fadeRate);
    ar.Int("displayStyle", displayStyle);
    ar.Colour("scrollColor", scrollColor);
    ar.Int("scrollDownX", scrollDownX);
    ar.Int("scrollDownY", scrollDownY);
    ar.Int("scrollSize", scrollSize);
    ar.Int("scrollUpX", scrollUpX);
    ar.Int("scrollUpY", scrollUpY);
    ar.Int("scrollPosition", scrollPosition);
    ar.Int("showScrollButtons", showScrollButtons);
    // The file does not hold the label; rebuild it so an opened project shows its identifier.
    if (ar.IsLoading())
        name = LabelFor(identifier);
}

// The project's item is inserted first, so it can serve as the parent of the starter headline.
TreeItem *ObjectProject::InsertIntoTree(Document *document, bool withDefaults, TreeItem *parentItem,
                                        TreeItem *afterItem)
{
    TreeItem *item = document->InsertNode(this, parentItem, afterItem);
    if (withDefaults) {
        // release() gives up the unique_ptr's hold, so the headline is not deleted when this block
        // ends. It is then inserted as the last child of the project's item, so a fresh project
        // starts with exactly one headline.
        auto headline = std::make_unique<ObjectHeadline>(document, this);
        headline.release()->InsertIntoTree(document, true, item, ItemTree::Last);
    }
    return item;
}

// Each child the project creates is a headline, with this document and this project as its parent.
std::unique_ptr<Node> ObjectProject::CreateChild()
{
    return std::make_unique<ObjectHeadline>(GetDocument(), this);
}

int ObjectProject::GetHelpId() const
{
    return 2300;
}

} // namespace tickora
