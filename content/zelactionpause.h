#pragma once
// The Pause action: pauses the event's actions.

#include "core/zelobject.h"

#include <cstdint>
#include <string>

namespace tickora {

class ZelActionPause : public ZelObject
{
public:
    ZelActionPause(ZelDoc *document, ZelObject *parent);

    void Serialize(Archive &ar) override;
    TreeItem *InsertIntoTree(ZelDoc *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    ViewClass GetViewClass() const override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::int32_t duration = 0;
};

} // namespace tickora
