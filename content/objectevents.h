#pragma once
// The project's events list: the framework list plus the applet's own "OnType" event.

#include "content/objecteventsbase.h"

namespace tickora {

class ObjectEvents : public ObjectEventsBase
{
public:
    ObjectEvents(Document *document, Node *parent);

    std::int32_t GetChildBitmap(const Node *child, std::int32_t defaultId) const override;
    void AddProductEvents(TreeItem *item) override;
};

} // namespace tickora
