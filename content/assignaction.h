/*
 * Declares the fields the Assign action serializes and writes into its Set statement.
 */
#pragma once
// The Assign action: assigns or computes a variable.

#include "content/actionnode.h"

#include <cstdint>
#include <string>

namespace tickora {

class AssignAction : public ActionNode
{
public:
    AssignAction(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::string variable;
    // 0 is a plain copy, 1 is Add, 2 is Sub; operand2 is used only by 1 and 2.
    std::int32_t operation = 0;
    std::string operand1;
    std::string operand2;
};

} // namespace tickora
