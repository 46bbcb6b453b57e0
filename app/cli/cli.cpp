// The command table, one run of a command, and the services commands share.
#include "app/cli/cli.h"

#include "content/application.h"
#include "content/document.h"
#include "core/archivewriter.h"
#include "core/replacefile.h"
#include "core/textsink.h"
#include "publish/filecopy.h"

// Qt's headers last: its keyword macros (slots, signals, emit) must not reach core headers.
#include "app/cli/cliplatform.h"
#include "app/cli/commandline.h"
#include "qtplatform/qsettingsstore.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <new>

namespace tickora {

namespace {

// Registrar objects in other source files run during static initialisation, in no set order; a
// function-local static is built on first use, so the vector exists whichever registration comes
// first.
std::vector<Cli::Command> &Table()
{
    static std::vector<Cli::Command> table;
    return table;
}

} // namespace

void Cli::Register(Command command)
{
    // Every registration must finish before Run, because push_back may move the elements and the
    // command reader hands out pointers into them. Names are not checked for duplicates; the
    // reader takes the last one registered under a name.
    Table().push_back(std::move(command));
}

const std::vector<Cli::Command> &Cli::Commands()
{
    return Table();
}

Cli::Cli(std::ostream &out, std::ostream &err) : out(out), err(err) {}

Cli::~Cli()
{
    // The document's nodes refer to the application; it goes first.
    if (app)
        app->document = nullptr;
    // app->document is cleared first so the Application never points at a freed Document. app is
    // freed next; settings and platform, which it was built on and which are declared before it,
    // are destroyed after it.
    doc.reset();
    app.reset();
}

void Cli::StartApplication()
{
    // Built once, on first need, so help and usage errors never create the application.
    if (app)
        return;
    // platform and settings come first because the Application takes them by reference.
    platform = std::make_unique<CliPlatform>();
    // The designer's settings are read (browser, non-Java message, names) but never written:
    // this tool runs no shutdown.
    settings = std::make_unique<QSettingsStore>();
    app = std::make_unique<Application>(*platform, *settings);
    app->InitInstance();
    // Applied after InitInstance so it replaces whatever value initialisation left; -1 means no
    // --script-player was given.
    if (scriptPlayerOverride >= 0)
        app->scriptPlayer = scriptPlayerOverride;
    doc = std::make_unique<Document>(*app);
    app->document = doc.get();
}

Application &Cli::GetApp()
{
    StartApplication();
    return *app;
}

Document &Cli::GetDocument()
{
    StartApplication();
    return *doc;
}

CliPlatform &Cli::GetPlatform()
{
    StartApplication();
    return *platform;
}

int Cli::Run(const std::vector<std::string> &args)
{
    CommandLine line;
    std::string error;
    // A bad command line exits with 2 before any file is touched.
    if (!ReadCommandLine(args, Table(), line, error))
        return UsageError(error);
    // Stored before anything can start the application, since StartApplication reads it only once.
    scriptPlayerOverride = line.scriptPlayer;
    if (line.action == CommandLine::Action::Help) {
        if (line.command)
            WriteCommandHelp(out, *line.command);
        else
            WriteHelp(out, Table());
        return ExitOk;
    }
    if (line.action == CommandLine::Action::Version) {
        // The application is started only to read its version fields.
        StartApplication();
        out << "tickora-cli " << app->programVersion << " (build " << app->programBuild << ")\n";
        return ExitOk;
    }
    const Command &command = *line.command;
    const Invocation &invocation = line.invocation;
    // Only a named file is checked: "-" is standard output, and an empty output means the command
    // writes none. For "convert a.tkr -o a.tkr" the same file passes only because that command
    // sets outputMayBeInput.
    if (!invocation.output.empty() && invocation.output != "-"
        && !CheckTarget(invocation.output, invocation.project, command.outputMayBeInput,
                        command.output == Output::Project))
        return ExitFailure;
    return RunCommand(command, invocation);
}

int Cli::RunCommand(const Command &command, const Invocation &invocation)
{
    try {
        // Only std::bad_alloc is caught here; any other exception leaves Run.
        return command.run(*this, invocation);
    } catch (const std::bad_alloc &) {
        // The project needed more memory than there is. What it held goes first, so the message
        // can be written.
        if (app)
            app->document = nullptr;
        // The document is dropped but the application kept, so the failure line below can still be
        // built and written.
        doc.reset();
        // The line names the project, or the output file for a command that reads no PROJECT.
        const std::string named = invocation.project.empty() ? invocation.output
                                                             : ProjectName(invocation.project);
        return Fail(named, "not enough memory to finish the command");
    }
}

std::string Cli::ProjectName(const std::string &project)
{
    return project == "-" ? std::string("standard input") : project;
}

bool Cli::OpenProject(const std::string &project)
{
    // Standard input cannot be checked or reopened like a path, so its bytes are read whole first
    // and then loaded from memory.
    if (project == "-") {
        std::vector<std::uint8_t> bytes;
        if (!ReadProject(project, bytes))
            return false;
        std::string error;
        if (!GetDocument().LoadFromBytes(bytes, &error)) {
            // An empty error from the loader is replaced by a general reason, so the line never
            // ends in ": ".
            Fail(ProjectName(project), error.empty() ? "cannot read the project" : error);
            return false;
        }
        return true;
    }
    if (!CheckProjectPath(project))
        return false;
    std::string error;
    if (!GetDocument().OnOpenDocument(project, &error)) {
        Fail(project, error.empty() ? "cannot open the project" : error);
        return false;
    }
    return true;
}

bool Cli::ReadProject(const std::string &project, std::vector<std::uint8_t> &bytes)
{
    std::string error;
    if (project == "-") {
        if (Document::ReadProjectStream(std::cin, bytes, &error))
            return true;
        Fail(ProjectName(project), error);
        return false;
    }
    if (!CheckProjectPath(project))
        return false;
    if (Document::ReadProjectFile(project, bytes, &error))
        return true;
    Fail(project, error);
    return false;
}

bool Cli::CheckProjectPath(const std::string &path)
{
    // A folder, a pipe or a device is no project; reading one could throw or never end.
    std::error_code ec;
    // status follows symbolic links, so a link to a plain file passes and a loop of links yields
    // the error tested next.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec == std::errc::too_many_symbolic_link_levels) {
        Fail(path, "the symbolic links in this path form a loop");
        return false;
    }
    // A missing file sets no_such_file_or_directory; it falls through to the exists() test for its
    // own message.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        Fail(path, ec.message());
        return false;
    }
    if (!std::filesystem::exists(status)) {
        Fail(path, "no such file");
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        Fail(path, "not a regular file");
        return false;
    }
    return true;
}

bool Cli::CheckTarget(const std::string &target, const std::string &project, bool mayBeInput,
                      bool writesProject)
{
    // Swapped operands are the likely slip ("--export-page p.tkr p.tkr"): a page written over a
    // project would cost the user the project, with no message.
    if (!project.empty() && project != "-" && SameFile(target, project)) {
        if (mayBeInput)
            return true;
        Fail(target, "is the project being read; not overwritten");
        return false;
    }
    // A project may be written over another project; anything else aimed at a file that holds one,
    // such as a text export to old.tkr, is refused.
    if (!writesProject && Document::HoldsProject(target)) {
        Fail(target, "holds a Tickora project; not overwritten");
        return false;
    }
    return true;
}

bool Cli::WriteOutput(const std::string &target, const void *data, std::size_t size)
{
    if (target == "-") {
        out.write(static_cast<const char *>(data), static_cast<std::streamsize>(size));
        out.flush();
        // Tested after flush, so a failure while writing buffered bytes is caught too.
        if (!out) {
            Fail("standard output", "write failed");
            return false;
        }
        return true;
    }
    std::string error;
    if (!ReplaceFile(target, data, size, error)) {
        Fail(target, error);
        return false;
    }
    return true;
}

bool Cli::WriteOutput(const std::string &target, const std::string &bytes)
{
    return WriteOutput(target, bytes.data(), bytes.size());
}

bool Cli::WriteOutput(const std::string &target, const std::vector<std::uint8_t> &bytes)
{
    return WriteOutput(target, bytes.data(), bytes.size());
}

bool Cli::WriteText(const std::string &target, const std::function<void(TextSink &)> &write)
{
    if (target == "-") {
        BlockSink sink([this](const char *data, std::size_t size) {
            out.write(data, static_cast<std::streamsize>(size));
            // After each block the callback hands the stream's state back to the sink.
            return static_cast<bool>(out);
        });
        write(sink);
        out.flush();
        // A failure is reported when either the sink or the stream has recorded one.
        if (!sink.Finish() || !out) {
            Fail("standard output", "write failed");
            return false;
        }
        return true;
    }
    std::string error;
    if (!ReplaceFileWith(target, write, error)) {
        Fail(target, error);
        return false;
    }
    return true;
}

bool Cli::WriteProject(const std::string &target)
{
    if (target == "-") {
        // Handed on in pieces as it is laid out, as a file would be.
        ArchiveWriter ar([this](const std::uint8_t *data, std::size_t size) {
            out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
            // The callback hands the stream's state back to the writer after each piece, as in
            // WriteText.
            return static_cast<bool>(out);
        });
        GetDocument().Save(ar);
        out.flush();
        if (!ar.Finish() || !out) {
            Fail("standard output", "write failed");
            return false;
        }
        return true;
    }
    std::string error;
    if (!GetDocument().SaveToFile(target, error)) {
        Fail(target, error);
        return false;
    }
    return true;
}

int Cli::Fail(const std::string &file, const std::string &reason)
{
    Warn(file, reason);
    return ExitFailure;
}

void Cli::Warn(const std::string &file, const std::string &reason)
{
    std::string line = "tickora-cli: " + file + ": " + reason;
    // One line, whatever the reason text holds.
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    err << line << '\n';
    err.flush();
}

int Cli::UsageError(const std::string &reason)
{
    // Usage errors name no file; exit status 2 sets them apart from failures, which return 1.
    err << "tickora-cli: " << reason << '\n';
    err.flush();
    return ExitUsage;
}

} // namespace tickora
