// The commands on project files themselves: dump, convert and new.
#include "app/cli/cli.h"

#include "app/cli/outputstream.h"
#include "app/cli/projectjson.h"
#include "content/document.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

namespace {

// The JSON is written as the file is read, node by node, so that a dump takes no more memory
// than the file itself. The file is checked whole first: a damaged one prints nothing.
int RunDump(Cli &cli, const Cli::Invocation &invocation)
{
    // Taken up front so every failure about the project is reported under the same name.
    const std::string name = Cli::ProjectName(invocation.project);
    std::vector<std::uint8_t> bytes;
    if (!cli.ReadProject(invocation.project, bytes))
        return Cli::ExitFailure;
    Document &doc = cli.GetDocument();
    std::string error;
    bool oldLayout = false;
    // A first pass with no visitor checks the whole file and writes nothing; it is true for the
    // current layout and sets `oldLayout` for a file of the earlier one.
    const bool current = doc.VisitFile(bytes, nullptr, &error, oldLayout);
    // A file in neither layout fails here, before the output is opened, so an existing target is
    // left as it was.
    if (!current && !oldLayout)
        return cli.Fail(name, error);

    const std::string &target = invocation.output;
    const std::string shownTarget = target == "-" ? std::string("standard output") : target;
    // The target is replaced only by Commit at the end; every failure before it keeps the old
    // file.
    OutputStream output(cli.Out(), target);
    if (!output.Open(error))
        return cli.Fail(shownTarget, error);
    ProjectJson json(output.Stream());
    if (current) {
        // The second pass over the same bytes streams each node into the JSON as it is read.
        doc.VisitFile(bytes, &json, &error, oldLayout);
    } else {
        // A file of the earlier layout becomes a tree through the importer first.
        if (!doc.LoadFromBytes(bytes, &error))
            return cli.Fail(name, error);
        // Swapping with an empty vector releases the file's bytes, which clear() would keep
        // allocated, before the tree is written out.
        std::vector<std::uint8_t>().swap(bytes);
        json.WriteTree(doc);
    }
    // Finish flushes the last buffered text; a stream failure is reported against the output, not
    // the project.
    if (!json.Finish())
        return cli.Fail(shownTarget, "write failed");
    // Only now does the complete text take the target's place, or standard output is flushed.
    return output.Commit(error) ? Cli::ExitOk : cli.Fail(shownTarget, error);
}

int RunConvert(Cli &cli, const Cli::Invocation &invocation)
{
    if (!cli.OpenProject(invocation.project))
        return Cli::ExitFailure;
    // The project is read in whatever layout it has and written back in the current one.
    return cli.WriteProject(invocation.output) ? Cli::ExitOk : Cli::ExitFailure;
}

int RunNew(Cli &cli, const Cli::Invocation &invocation)
{
    // The blank project is made in the command's own document, which WriteProject then writes; a
    // failure is named after the output, there being no project.
    if (!cli.GetDocument().OnNewDocument())
        return cli.Fail(invocation.output, "cannot create a blank project");
    return cli.WriteProject(invocation.output) ? Cli::ExitOk : Cli::ExitFailure;
}

const Cli::Registrar dumpCommand({"dump",
                                  {"PROJECT"},
                                  Cli::Output::Text,
                                  "print the project as JSON",
                                  &RunDump,
                                  {},
                                  Cli::EarlierForm::Operands});
const Cli::Registrar convertCommand({"convert",
                                     {"PROJECT"},
                                     Cli::Output::Project,
                                     "rewrite any supported project file in the current layout "
                                     "(OUT may be PROJECT itself)",
                                     &RunConvert,
                                     {},
                                     Cli::EarlierForm::OutputFirst,
                                     true});
const Cli::Registrar newCommand({"new",
                                 {},
                                 Cli::Output::Project,
                                 "write a blank project",
                                 &RunNew,
                                 {},
                                 Cli::EarlierForm::OutputFirst});

} // namespace

} // namespace tickora
