/*
 * Declares the Internet action node: an address and a target frame, with its own archive layout,
 * tree insertion, view class and statement.
 */
#pragma once
// The Internet action: opens an address in a frame.

#include "core/zelobject.h"

#include <cstdint>
#include <string>

namespace tickora {

class ZelActionInternet : public ZelObject
{
public:
    ZelActionInternet(ZelDoc *document, ZelObject *parent);

    void Serialize(Archive &ar) override;
    TreeItem *InsertIntoTree(ZelDoc *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    ViewClass GetViewClass() const override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    // Required: when it is empty the action contributes no statement.
    std::string url;
    // Optional: when it is empty the statement uses _self.
    std::string target;
};

} // namespace tickora
