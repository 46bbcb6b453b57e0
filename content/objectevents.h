#pragma once
// The project's events list: the framework list plus the applet's own "OnType" event.

#include "content/zelobjectevents.h"

namespace tickora {

class ObjectEvents : public ZelObjectEvents
{
public:
    ObjectEvents(ZelDoc *document, ZelObject *parent);

    std::int32_t GetChildBitmap(const ZelObject *child, std::int32_t defaultId) const override;
    void AddProductEvents(TreeItem *item) override;
};

} // namespace tickora
