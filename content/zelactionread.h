#pragma once
// The Read action: makes the applet read a parameter file.

#include "core/zelobject.h"

#include <cstdint>
#include <string>

namespace tickora {

class ZelActionRead : public ZelObject
{
public:
    ZelActionRead(ZelDoc *document, ZelObject *parent);

    void Serialize(Archive &ar) override;
    TreeItem *InsertIntoTree(ZelDoc *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    ViewClass GetViewClass() const override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::string file;
    std::int32_t reset = 1;
};

} // namespace tickora
