// tickora-cli: inspect, convert and create project files without a display.
#include "app/cli/cli.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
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
