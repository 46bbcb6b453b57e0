/*
 * Declares the Script action node. Its three fields hold a script text, the type that decides how
 * that text is wrapped, and a project identifier that only type 0 uses.
 */
#pragma once
// The Script action: runs an applet script or a JavaScript text.

#include "core/zelobject.h"

#include <cstdint>
#include <string>

namespace tickora {

class ZelActionScript : public ZelObject
{
public:
    ZelActionScript(ZelDoc *document, ZelObject *parent);

    void Serialize(Archive &ar) override;
    TreeItem *InsertIntoTree(ZelDoc *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    ViewClass GetViewClass() const override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    // Type 0 wraps the text as a ZeltaScript block and needs projectIdentifier. Type 1 wraps it as
    // a JavaScript block, and type 2 writes the text as raw statements.
    std::int32_t scriptType = 0;
    std::string projectIdentifier;
    // Tabs, carriage returns, line feeds and form feeds are turned into spaces before it is
    // written.
    std::string script;
};

} // namespace tickora
