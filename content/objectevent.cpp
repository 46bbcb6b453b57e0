/*
 * An applet event node: it archives its name and standard flag, inserts itself without default
 * children, and creates an action child after asking the platform which kind to add.
 */
#include "content/objectevent.h"

#include "content/application.h"
#include "content/document.h"
#include "content/nodekinds.h"
#include "core/archive.h"
#include "core/platform.h"

#include <algorithm>

namespace tickora {

ObjectEvent::ObjectEvent(Document *document, Node *parent, std::string name)
    : Node(document, parent, std::move(name), 10301)
{
    typeCode = KindEvent;
}

void ObjectEvent::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("standardEvent", standardEvent);
}

TreeItem *ObjectEvent::InsertIntoTree(Document *document, bool, TreeItem *parentItem,
                                      TreeItem *afterItem)
{
    // The withDefaults flag is ignored, so an event is inserted without any children.
    return document->InsertNode(this, parentItem, afterItem);
}

std::unique_ptr<Node> ObjectEvent::CreateChild()
{
    Document *doc = GetDocument();
    if (!doc)
        return nullptr;
    const auto &kinds = doc->App().ActionKinds();
    // The choice is offered from the host's action kinds, and 0 means nothing was chosen.
    const int code = doc->GetPlatform().ChooseActionKind(kinds);
    // Only a registered action kind may become an event's child.
    const bool known = std::any_of(kinds.begin(), kinds.end(),
                                   [code](const ActionKind &k) { return k.code == code; });
    // A code outside the offered list is refused as well, so only an offered action kind can
    // become an event's child.
    if (code == 0 || !known)
        return nullptr;
    return doc->CreateObject(this, code);
}

} // namespace tickora
