/*
 * Builds an event node, which sits fixed in the tree and holds the actions. Its archive layout is
 * the name and the standard-event flag. CreateChild lets the platform pick an action kind from the
 * application's registered list and asks the document to build that node under this event.
 */
#include "content/zelobjectevent.h"

#include "core/archive.h"
#include "core/platform.h"
#include "core/zelapp.h"
#include "core/zeldoc.h"

#include <algorithm>

namespace tickora {

ZelObjectEvent::ZelObjectEvent(ZelDoc *document, ZelObject *parent, std::string name)
    : ZelObject(document, parent, std::move(name), 10301)
{
    typeCode = KindEvent;
    // Events cannot be deleted, duplicated or moved. New on an event adds a child action, and the
    // event is grouped by type in the tree.
    canDelete = 0;
    canDuplicate = 0;
    canNew = 1;
    canMove = 0;
    canDeleteLast = 0;
    newMakesChild = 1;
    groupedByType = 1;
    newMakesSibling = 0;
}

void ZelObjectEvent::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("standardEvent", standardEvent);
}

TreeItem *ZelObjectEvent::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                         TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

std::unique_ptr<ZelObject> ZelObjectEvent::CreateChild()
{
    ZelDoc *doc = Document();
    // With no document there is no registered kind list to choose from, so no child is made.
    if (!doc)
        return nullptr;
    const auto &kinds = doc->App().ActionKinds();
    const int code = doc->GetPlatform().ChooseActionKind(kinds);
    // Only a registered action kind may become an event's child.
    const bool known = std::any_of(kinds.begin(), kinds.end(),
                                   [code](const ActionKind &k) { return k.code == code; });
    // A chosen code of 0, or one the application never registered, creates nothing.
    if (code == 0 || !known)
        return nullptr;
    return doc->CreateObject(this, code);
}

} // namespace tickora
