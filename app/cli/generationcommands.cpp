// The generation commands: the saved page, the preview page, the segment and the resource list
// of a project, exactly as the designer would produce them. (The input file is written by
// export-input, with the feed commands: it may take a feed's items.)
#include "app/cli/cli.h"

#include "content/document.h"
#include "core/pathutils.h"
#include "core/textsink.h"
#include "publish/filecopy.h"
#include "publish/mediafile.h"

#include <string>
#include <vector>

namespace tickora {

namespace {

int ExportPage(Cli &cli, const Cli::Invocation &invocation, int form)
{
    if (!cli.OpenProject(invocation.project))
        return Cli::ExitFailure;
    Document &doc = cli.GetDocument();
    const auto write = [&doc, form](TextSink &out) { doc.WritePage(form, out); };
    return cli.WriteText(invocation.output, write) ? Cli::ExitOk : Cli::ExitFailure;
}

int RunExportPage(Cli &cli, const Cli::Invocation &invocation)
{
    return ExportPage(cli, invocation, 0);
}

int RunExportPreview(Cli &cli, const Cli::Invocation &invocation)
{
    return ExportPage(cli, invocation, 1);
}

int RunExportSegment(Cli &cli, const Cli::Invocation &invocation)
{
    return ExportPage(cli, invocation, 2);
}

int RunListResources(Cli &cli, const Cli::Invocation &invocation)
{
    if (!cli.OpenProject(invocation.project))
        return Cli::ExitFailure;
    Document &doc = cli.GetDocument();
    // The lists are those of the last generation, as in the designer: generate the page first.
    NullSink none;
    doc.WritePage(0, none);
    std::vector<std::string> resources;
    doc.GetResourceList(resources);
    const std::string programFolder = GetProgramFolder();
    std::string text;
    for (const std::string &path : resources) {
        text += path;
        text += '\n';
        // The list is what the page needs. A file that is not there is named, and so is one that
        // publishing will not copy: besides the program's own files, only images and sounds go
        // (not a private file a project names, say).
        if (!PathExists(path))
            cli.Warn(path, "no such file");
        else if (!IsRegularFile(path))
            cli.Warn(path, "not a regular file");
        else if (!IsProgramFile(path, programFolder) && !IsImageOrSoundFile(path))
            cli.Warn(path, "not an image or sound; not copied");
    }
    return cli.WriteOutput(invocation.output, text) ? Cli::ExitOk : Cli::ExitFailure;
}

using Form = Cli::EarlierForm;
const Cli::Registrar exportPageCommand({"export-page",
                                        {"PROJECT"},
                                        Cli::Output::Text,
                                        "write the project's HTML page",
                                        &RunExportPage,
                                        {},
                                        Form::OutputFirst});
const Cli::Registrar exportPreviewCommand({"export-preview",
                                           {"PROJECT"},
                                           Cli::Output::Text,
                                           "write the project's preview page",
                                           &RunExportPreview,
                                           {},
                                           Form::OutputFirst});
const Cli::Registrar exportSegmentCommand({"export-segment",
                                           {"PROJECT"},
                                           Cli::Output::Text,
                                           "write the HTML segment the designer copies",
                                           &RunExportSegment,
                                           {},
                                           Form::OutputFirst});
const Cli::Registrar listResourcesCommand({"list-resources",
                                           {"PROJECT"},
                                           Cli::Output::Text,
                                           "list the files the page needs, one a line; missing "
                                           "ones are named on standard error",
                                           &RunListResources,
                                           {},
                                           Form::Operands});

} // namespace

} // namespace tickora
