// publish: the page written into a folder with every file it needs beside it, as Copy Locally
// puts them there, without the questions nobody is there to answer.
#include "app/cli/cli.h"

#include "content/document.h"
#include "core/pathutils.h"
#include "publish/foldercopy.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tickora {

namespace {

// The page keeps the name the designer last published it under; a project never published
// gives its own name to its page.
std::string PageName(const Document &doc, const std::string &project)
{
    std::string name = FileNameOf(doc.htmlPath);
    if (!name.empty() && name != "." && name != "..")
        return name;
    if (project == "-")
        return std::string();
    name = FileNameOf(project);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot != 0)
        name.erase(dot);
    return name + ".html";
}

// The folder, made when it is missing (one level, as Copy Locally makes it).
bool MakeFolder(Cli &cli, const std::string &folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::is_directory(status))
        return true;
    if (fs::exists(status)) {
        cli.Fail(folder, "not a folder");
        return false;
    }
    if (!fs::create_directory(folder, ec)) {
        cli.Fail(folder, "cannot create the folder: " + ec.message());
        return false;
    }
    return true;
}

int RunPublish(Cli &cli, const Cli::Invocation &invocation)
{
    const std::string &folder = invocation.operands[0];
    if (!cli.OpenProject(invocation.project))
        return Cli::ExitFailure;
    Document &doc = cli.GetDocument();
    const std::string name = PageName(doc, invocation.project);
    if (name.empty())
        return cli.Fail(Cli::ProjectName(invocation.project),
                        "the project names no page; publish it from its file");
    if (!MakeFolder(cli, folder))
        return Cli::ExitFailure;
    const std::string page = (folder.back() == '/' ? folder : folder + "/") + name;
    if (!cli.CheckTarget(page, invocation.project, false, false))
        return Cli::ExitFailure;
    if (!cli.WriteOutput(page, doc.WritePage(0)))
        return Cli::ExitFailure;
    // The list is that of the page just written, as the Resources dialog's is.
    std::vector<std::string> resources;
    doc.GetResourceList(resources);
    const std::vector<NotCopied> notCopied = CopyIntoFolder(resources, folder, {name});
    for (const NotCopied &file : notCopied)
        cli.Warn(file.file, file.reason);
    return notCopied.empty() ? Cli::ExitOk : Cli::ExitFailure;
}

const Cli::Registrar publishCommand({"publish",
                                     {"PROJECT", "DIR"},
                                     Cli::Output::None,
                                     "write the page into DIR with every file it needs",
                                     &RunPublish});

} // namespace

} // namespace tickora
