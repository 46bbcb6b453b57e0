#include "app/cli/processheap.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tickora {

namespace {

// Loading a large project makes hundreds of thousands of small allocations, and with 4 KB
// pages most of the time goes to faulting the fresh heap in page by page. The C library backs
// its heap with transparent huge pages only when told at start-up, through the environment, so
// the tool starts itself once more with that setting added. A setting the user gave (either
// way) is kept, and if starting again fails the tool simply goes on as it is.
void StartWithHugePageHeap(char *argv[])
{
#ifdef __GLIBC__
    const char *const name = "glibc.malloc.hugetlb";
    const char *given = std::getenv("GLIBC_TUNABLES");
    if (given && std::strstr(given, name))
        return;
    std::string tunables = given && *given ? std::string(given) + ":" : std::string();
    tunables += std::string(name) + "=1";
    if (::setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0)
        return;
    ::execv("/proc/self/exe", argv);
    // Not started again: nothing has been done yet, so the tool carries on in this process.
#else
    (void)argv;
#endif
}

// A page or project text of many megabytes grows by doubling; served from the heap, each
// outgrown buffer would stay in the process as a hole. Buffers from 1 MB up are mapped on their
// own instead, so they grow in place and go back to the system when freed. (The C library would
// otherwise raise that limit after the first large buffer it frees: the project file's bytes.)
void MapLargeBuffers()
{
#ifdef __GLIBC__
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace

void TuneProcessHeap(char *argv[])
{
    StartWithHugePageHeap(argv);
    MapLargeBuffers();
}

} // namespace tickora
