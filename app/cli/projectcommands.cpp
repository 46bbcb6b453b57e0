// The commands on project files themselves: --dump, --convert and --new.
#include "app/cli/cli.h"

#include "app/cli/projectjson.h"
#include "content/doc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

namespace {

// The JSON is written as the file is read, node by node, so that a dump takes no more memory
// than the file itself. The file is checked whole first: a damaged one prints nothing.
int RunDump(Cli &cli, const std::vector<std::string> &operands)
{
    const std::string &path = operands[0];
    if (!cli.CheckProjectPath(path))
        return Cli::ExitFailure;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!Document::ReadProjectFile(path, bytes, &error))
        return cli.Fail(path, error);
    Doc &doc = cli.GetDocument();
    ProjectJson json(cli.Out());
    bool oldLayout = false;
    if (doc.VisitFile(bytes, nullptr, &error, oldLayout)) {
        doc.VisitFile(bytes, &json, &error, oldLayout);
    } else {
        // A file of the earlier layout becomes a tree through the importer first.
        if (!oldLayout || !doc.LoadFromBytes(bytes, &error))
            return cli.Fail(path, error);
        std::vector<std::uint8_t>().swap(bytes);
        json.WriteTree(doc);
    }
    return json.Finish() ? Cli::ExitOk : cli.Fail("standard output", "write failed");
}

int RunConvert(Cli &cli, const std::vector<std::string> &operands)
{
    if (!cli.OpenProject(operands[1]))
        return Cli::ExitFailure;
    return cli.WriteProject(operands[0]) ? Cli::ExitOk : Cli::ExitFailure;
}

int RunNew(Cli &cli, const std::vector<std::string> &operands)
{
    if (!cli.GetDocument().OnNewDocument())
        return cli.Fail(operands[0], "cannot create a blank project");
    return cli.WriteProject(operands[0]) ? Cli::ExitOk : Cli::ExitFailure;
}

const Cli::Registrar dumpCommand({"--dump", "PROJECT", 1,
                                  "print the project as JSON on standard output", &RunDump});
const Cli::Registrar convertCommand({"--convert", "OUT PROJECT", 2,
                                     "read any supported project file and write it in the "
                                     "current layout",
                                     &RunConvert});
const Cli::Registrar newCommand({"--new", "OUT", 1, "write a blank project", &RunNew});

} // namespace

} // namespace tickora
