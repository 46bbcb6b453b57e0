// The generation commands: the saved page, the preview page, the segment, the input file and
// the resource list of a project, exactly as the designer would produce them.
#include "app/cli/cli.h"

#include "content/doc.h"
#include "core/paramemitter.h"
#include "core/pathutils.h"
#include "core/textsink.h"
#include "publish/filecopy.h"
#include "publish/mediafile.h"

#include <cstdio>

#include <string>
#include <vector>

namespace tickora {

namespace {

int ExportPage(Cli &cli, const std::vector<std::string> &operands, int form)
{
    if (!cli.OpenProject(operands[1]))
        return Cli::ExitFailure;
    Doc &doc = cli.GetDocument();
    const auto write = [&doc, form](TextSink &out) { doc.WritePage(form, out); };
    return cli.WriteText(operands[0], write) ? Cli::ExitOk : Cli::ExitFailure;
}

int RunExportPage(Cli &cli, const std::vector<std::string> &operands)
{
    return ExportPage(cli, operands, 0);
}

int RunExportPreview(Cli &cli, const std::vector<std::string> &operands)
{
    return ExportPage(cli, operands, 1);
}

int RunExportSegment(Cli &cli, const std::vector<std::string> &operands)
{
    return ExportPage(cli, operands, 2);
}

int RunExportInput(Cli &cli, const std::vector<std::string> &operands)
{
    if (!cli.OpenProject(operands[1]))
        return Cli::ExitFailure;
    Doc &doc = cli.GetDocument();
    const auto write = [&doc](TextSink &out) {
        doc.WriteParameters(InputFileMode, std::string(), out);
    };
    return cli.WriteText(operands[0], write) ? Cli::ExitOk : Cli::ExitFailure;
}

int RunListResources(Cli &cli, const std::vector<std::string> &operands)
{
    if (!cli.OpenProject(operands[0]))
        return Cli::ExitFailure;
    Doc &doc = cli.GetDocument();
    // The lists are those of the last generation, as in the designer: generate the page first.
    NullSink none;
    doc.WritePage(0, none);
    std::vector<std::string> resources;
    doc.GetResourceList(resources);
    // Publishing copies only images and sounds besides the program's own files: anything else
    // a project names (a private file, say) is marked here as well.
    const std::string programFolder = GetProgramFolder();
    std::string text;
    for (const std::string &path : resources) {
        text += path;
        text += '\n';
        if (!IsProgramFile(path, programFolder) && IsRegularFile(path) && !IsImageOrSoundFile(path))
            std::fprintf(stderr, "tickora-cli: %s: not an image or sound; not copied\n",
                         path.c_str());
    }
    return cli.WriteOutput("-", text) ? Cli::ExitOk : Cli::ExitFailure;
}

const Cli::Registrar exportPageCommand({"--export-page", "OUT PROJECT", 2,
                                        "write the project's HTML page", &RunExportPage});
const Cli::Registrar exportPreviewCommand({"--export-preview", "OUT PROJECT", 2,
                                           "write the project's preview page", &RunExportPreview});
const Cli::Registrar exportSegmentCommand({"--export-segment", "OUT PROJECT", 2,
                                           "write the HTML segment the designer copies",
                                           &RunExportSegment});
const Cli::Registrar exportInputCommand({"--export-input", "OUT PROJECT", 2,
                                         "write the project's input file", &RunExportInput});
const Cli::Registrar listResourcesCommand({"--list-resources", "PROJECT", 1,
                                           "list the files the page needs, one per line",
                                           &RunListResources});

} // namespace

} // namespace tickora
