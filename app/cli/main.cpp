// tickora-cli: inspect, convert and create project files without a display.
#include "app/cli/cli.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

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

} // namespace

int main(int argc, char *argv[])
{
    StartWithHugePageHeap(argv);
    QCoreApplication qapp(argc, argv);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    // The command's work is done when Run returns: freeing a large project node by node would
    // take about as long as loading it did, so the tool leaves its memory to the system, which
    // takes it back at once. (Held here, it stays reachable for leak checkers.)
    static tickora::Cli *cli = new tickora::Cli(std::cout, std::cerr);
    return cli->Run(args);
}
