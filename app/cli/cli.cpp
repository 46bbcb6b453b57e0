// The command table and the commands every build has: --dump, --convert and --new.
#include "app/cli/cli.h"

#include "app/cli/projectjson.h"
#include "content/app.h"
#include "content/doc.h"
#include "core/archivewriter.h"
#include "core/replacefile.h"
#include "core/textsink.h"

// Qt's headers last: its keyword macros (slots, signals, emit) must not reach core headers.
#include "app/cli/cliplatform.h"
#include "qtplatform/qsettingsstore.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <new>

namespace tickora {

namespace {

std::vector<Cli::Command> &Table()
{
    static std::vector<Cli::Command> table;
    return table;
}

std::vector<Cli::Subcommand> &Subcommands()
{
    static std::vector<Cli::Subcommand> table;
    return table;
}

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

void Cli::Register(Command command)
{
    Table().push_back(std::move(command));
}

const std::vector<Cli::Command> &Cli::Commands()
{
    return Table();
}

void Cli::Register(Subcommand subcommand)
{
    Subcommands().push_back(std::move(subcommand));
}

Cli::Cli(std::ostream &out, std::ostream &err) : out(out), err(err) {}

Cli::~Cli()
{
    // The document's nodes refer to the application; it goes first.
    if (app)
        app->document = nullptr;
    doc.reset();
    app.reset();
}

void Cli::StartApplication()
{
    if (app)
        return;
    platform = std::make_unique<CliPlatform>();
    // The designer's settings are read (browser, non-Java message, names) but never written:
    // this tool runs no shutdown.
    settings = std::make_unique<QSettingsStore>();
    app = std::make_unique<App>(*platform, *settings);
    app->InitInstance();
    if (scriptPlayerOverride >= 0)
        app->scriptPlayer = scriptPlayerOverride;
    doc = std::make_unique<Doc>(*app);
    app->document = doc.get();
}

App &Cli::GetApp()
{
    StartApplication();
    return *app;
}

Doc &Cli::GetDocument()
{
    StartApplication();
    return *doc;
}

CliPlatform &Cli::GetPlatform()
{
    StartApplication();
    return *platform;
}

int Cli::Run(const std::vector<std::string> &givenArgs)
{
    // "--script-player yes|no" may stand anywhere; it overrides the setting for this run.
    std::vector<std::string> args;
    for (std::size_t i = 0; i < givenArgs.size(); ++i) {
        if (givenArgs[i] != "--script-player") {
            args.push_back(givenArgs[i]);
            continue;
        }
        const std::string value = i + 1 < givenArgs.size() ? givenArgs[i + 1] : std::string();
        if (value != "yes" && value != "no")
            return UsageError("usage: --script-player yes|no");
        scriptPlayerOverride = value == "yes" ? 1 : 0;
        ++i;
    }
    if (args.empty())
        return UsageError("no command given (try --help)");
    const std::string &option = args[0];
    if (option == "--help" || option == "-h") {
        if (args.size() != 1)
            return UsageError("--help takes no operands");
        PrintHelp();
        return ExitOk;
    }
    if (option == "--version") {
        if (args.size() != 1)
            return UsageError("--version takes no operands");
        StartApplication();
        out << "tickora-cli " << app->programVersion << " (build " << app->programBuild << ")\n";
        return ExitOk;
    }
    const auto &table = Table();
    const auto command = std::find_if(table.begin(), table.end(),
                                      [&](const Command &c) { return c.option == option; });
    if (command == table.end()) {
        const auto &subcommands = Subcommands();
        const auto subcommand = std::find_if(subcommands.begin(), subcommands.end(),
                                             [&](const Subcommand &c) { return c.name == option; });
        if (subcommand == subcommands.end())
            return UsageError("unknown command '" + option + "' (try --help)");
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        try {
            return subcommand->run(*this, rest);
        } catch (const std::bad_alloc &) {
            if (app)
                app->document = nullptr;
            doc.reset();
            return Fail(option, "not enough memory to finish the command");
        }
    }
    const std::vector<std::string> operands(args.begin() + 1, args.end());
    if (operands.size() != command->operandCount)
        return UsageError("usage: tickora-cli " + command->option + " " + command->operands);
    for (const std::string &operand : operands) {
        if (operand.empty())
            return UsageError("usage: tickora-cli " + command->option + " " + command->operands);
    }
    try {
        return command->run(*this, operands);
    } catch (const std::bad_alloc &) {
        // The project the command names (its last operand) needed more memory than there is.
        // What it held goes first, so the message can be written.
        if (app)
            app->document = nullptr;
        doc.reset();
        return Fail(operands.back(), "not enough memory to finish the command");
    }
}

void Cli::PrintHelp()
{
    out << "Usage: tickora-cli COMMAND [OPERANDS]\n"
           "Inspect, convert and create Tickora project files (.tkr).\n\n"
           "Commands:\n";
    std::vector<const Command *> sorted;
    for (const Command &c : Table())
        sorted.push_back(&c);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Command *a, const Command *b) { return a->option < b->option; });
    auto line = [this](const std::string &left, const std::string &summary) {
        out << "  " << left;
        for (std::size_t i = left.size(); i < 34; ++i)
            out << ' ';
        out << ' ' << summary << '\n';
    };
    for (const Command *c : sorted)
        line(c->option + " " + c->operands, c->summary);
    for (const Subcommand &c : Subcommands())
        line(c.name + " " + c.operands, c.summary);
    line("--script-player yes|no", "with any command: pages load Tickora.js (default: the");
    line("", "designer's Options/ScriptPlayer setting, 1 unless changed)");
    line("--help", "show this text");
    line("--version", "show the program's version and build");
    for (const Subcommand &c : Subcommands()) {
        if (!c.optionsHelp.empty())
            out << '\n' << c.optionsHelp;
    }
    out << "\nOUT may be '-' for standard output. Exit status: 0 success, 1 failure (one line on\n"
           "standard error names the file and the reason), 2 usage error. The designer's\n"
           "settings are read, never written.\n";
}

bool Cli::OpenProject(const std::string &path)
{
    if (!CheckProjectPath(path))
        return false;
    std::string error;
    if (!GetDocument().OnOpenDocument(path, &error)) {
        Fail(path, error.empty() ? "cannot open the project" : error);
        return false;
    }
    return true;
}

bool Cli::CheckProjectPath(const std::string &path)
{
    // A folder, a pipe or a device is no project; reading one could throw or never end.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec == std::errc::too_many_symbolic_link_levels) {
        Fail(path, "the symbolic links in this path form a loop");
        return false;
    }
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

bool Cli::WriteOutput(const std::string &target, const void *data, std::size_t size)
{
    if (target == "-") {
        out.write(static_cast<const char *>(data), static_cast<std::streamsize>(size));
        out.flush();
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
            return static_cast<bool>(out);
        });
        write(sink);
        out.flush();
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
    std::string line = "tickora-cli: " + file + ": " + reason;
    // One line, whatever the reason text holds.
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    err << line << '\n';
    err.flush();
    return ExitFailure;
}

int Cli::UsageError(const std::string &reason)
{
    err << "tickora-cli: " << reason << '\n';
    err.flush();
    return ExitUsage;
}

} // namespace tickora
