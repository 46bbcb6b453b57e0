#pragma once
// The Output action: writes a text to the status line or the console.

#include "core/zelobject.h"

#include <cstdint>
#include <string>

namespace tickora {

class ZelActionOutput : public ZelObject
{
public:
    ZelActionOutput(ZelDoc *document, ZelObject *parent);

    void Serialize(Archive &ar) override;
    TreeItem *InsertIntoTree(ZelDoc *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    ViewClass GetViewClass() const override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::int32_t destination = 0;
    std::string text;
};

} // namespace tickora
