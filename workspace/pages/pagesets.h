#pragma once
// The page set of every node kind that has properties, registered into the node-kind registry:
// the project's and the headline's tab views and the nine action pages.

namespace tickora {

// Registers the page sets (again: the same sets).
void RegisterPageSets();

} // namespace tickora
