#pragma once
// Start-up settings of the C library's heap that suit a tool loading and writing large projects
// in one go. Called first thing in main(), before anything else has been done.

namespace tickora {

// May start the program once more (with the same arguments) so that a heap setting the C
// library takes only at start-up applies; returns when it has not.
void TuneProcessHeap(char *argv[]);

} // namespace tickora
