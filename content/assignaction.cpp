/*
 * Stores an Assign action's fields and turns them into one Set statement. Operation 0 copies
 * operand1; 1 and 2 wrap both operands in an Add or Sub expression. Missing fields or an unknown
 * operation yield no statement.
 */
#include "content/assignaction.h"

#include "content/nodekinds.h"
#include "core/archive.h"

namespace tickora {

AssignAction::AssignAction(Document *document, Node *parent)
    : ActionNode(document, parent, KindAssign)
{
}

void AssignAction::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("variable", variable);
    ar.Int("operation", operation);
    ar.String("operand1", operand1);
    ar.String("operand2", operand2);
}

std::string AssignAction::GetScript(const std::string &, const std::string &, bool tokenize)
{
    if (variable.empty() || operand1.empty())
        return {};
    const std::string set = Word("Set", tokenize);
    if (operation == 0)
        return set + ' ' + variable + '=' + operand1 + "; ";
    if ((operation != 1 && operation != 2) || operand2.empty())
        return {};
    const std::string verb = Word(operation == 1 ? "Add" : "Sub", tokenize);
    // E.g. variable x, operation 1, operands a and b give the Set word, then " x=(", the Add word
    // and " a b); ".
    return set + ' ' + variable + "=(" + verb + ' ' + operand1 + ' ' + operand2 + "); ";
}

} // namespace tickora
