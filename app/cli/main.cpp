// tickora-cli: inspect, convert and create project files without a display.
#include "app/cli/cli.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication qapp(argc, argv);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    tickora::Cli cli(std::cout, std::cerr);
    return cli.Run(args);
}
