#pragma once
// The command-line tool: a table of commands and the services they share (the headless
// application and document, opening a project from a file or standard input, writing output,
// the one-line failure report). The command line itself is read once, here, for every command:
// "tickora-cli COMMAND PROJECT [OPERANDS] [-o OUT]", and the earlier "--COMMAND [OUT] OPERANDS"
// that scripts use. A command in another source file joins the table with a static
// Cli::Registrar, so adding one never touches this file.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tickora {

class Application;
class CliPlatform;
class Document;
class QSettingsStore;
class TextSink;

class Cli
{
public:
    enum ExitCode { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

    // What -o/--output names for a command.
    enum class Output {
        None,    // the command takes no -o
        Text,    // a text; standard output unless -o names a file
        Project, // a project file: -o is required, and may replace a project (not the input)
    };
    // The form a command had before subcommands, still taken for the scripts that use it.
    enum class EarlierForm {
        None,
        Operands,    // --NAME OPERANDS, writing to standard output
        OutputFirst, // --NAME OUT OPERANDS
    };
    // An option of one command, beyond those every command takes.
    struct Option {
        std::vector<std::string> names; // {"f", "feed"}: -f, --feed
        std::string valueName;          // "FEED"; empty for an option without a value
        std::string description;        // one line for the command's --help
    };
    // One run of a command, as the command line gave it.
    struct Invocation {
        std::string project;               // "-" for standard input; empty without PROJECT
        std::vector<std::string> operands; // the operands after PROJECT
        std::string output;                // "-" for standard output; empty for Output::None
        std::map<std::string, std::string> options; // the command's own options given, by
                                                    // long name ("" for one without a value)
        bool Has(const std::string &option) const { return options.count(option) != 0; }
    };
    struct Command {
        std::string name; // "export-page"
        // The operands in order, as the help shows them. "PROJECT" first is the project read
        // (a file, or "-" for standard input); other names are passed on as they are given.
        std::vector<std::string> operands;
        Output output = Output::None;
        std::string summary; // for --help, which wraps it
        int (*run)(Cli &cli, const Invocation &invocation) = nullptr;
        std::vector<Option> options = {};
        EarlierForm earlierForm = EarlierForm::None;
        // Whether -o may name the project read (convert rewrites a file in place).
        bool outputMayBeInput = false;
    };
    static void Register(Command command);
    struct Registrar {
        explicit Registrar(Command command) { Register(std::move(command)); }
    };
    static const std::vector<Command> &Commands();

    Cli(std::ostream &out, std::ostream &err);
    ~Cli();

    // `args` without the program name. Returns the process's exit code.
    int Run(const std::vector<std::string> &args);

    // --- services for commands ------------------------------------------------------------
    Application &GetApp();
    Document &GetDocument();
    CliPlatform &GetPlatform();
    std::ostream &Out() { return out; }

    // How a PROJECT operand is named in messages: the path, or "standard input" for "-".
    static std::string ProjectName(const std::string &project);

    // Opens a project (a file, or standard input for "-") into the document; on failure reports
    // it and returns false.
    bool OpenProject(const std::string &project);
    // Reads a project's bytes (a file, or standard input for "-") without a tree being built;
    // refuses what cannot be a project before reading it whole. Reports failures.
    bool ReadProject(const std::string &project, std::vector<std::uint8_t> &bytes);
    // Reports and refuses a path that names no plain file (missing, a folder, a pipe, a loop).
    bool CheckProjectPath(const std::string &path);
    // Reports and refuses a file to be written that would cost the user a project: the project
    // being read (unless `mayBeInput`), or, for anything but a project, a file that holds one.
    bool CheckTarget(const std::string &target, const std::string &project, bool mayBeInput,
                     bool writesProject);
    // Writes to `target`, or to standard output when it is "-". A file is written beside the
    // target and renamed over it, so a failure leaves the old file. Reports failures.
    bool WriteOutput(const std::string &target, const std::string &bytes);
    bool WriteOutput(const std::string &target, const std::vector<std::uint8_t> &bytes);
    bool WriteOutput(const std::string &target, const void *data, std::size_t size);
    // Writes the text `write` produces to `target` (or "-") the way WriteOutput does, in blocks
    // as it is produced, so that it is never held whole. Reports failures.
    bool WriteText(const std::string &target, const std::function<void(TextSink &)> &write);
    // Writes the document as a project file to `target` (or "-") the way WriteOutput does,
    // without holding the whole file in memory. Reports failures.
    bool WriteProject(const std::string &target);
    // Reports one line naming the file and the reason; returns ExitFailure.
    int Fail(const std::string &file, const std::string &reason);
    // Reports one line about a file without failing the command (a file the page names is
    // missing, say).
    void Warn(const std::string &file, const std::string &reason);
    int UsageError(const std::string &reason);

private:
    void StartApplication();
    int RunCommand(const Command &command, const Invocation &invocation);

    std::ostream &out;
    std::ostream &err;
    std::unique_ptr<CliPlatform> platform;
    std::unique_ptr<QSettingsStore> settings;
    std::unique_ptr<Application> app;
    std::unique_ptr<Document> doc;
    int scriptPlayerOverride = -1; // -1: the setting decides
};

} // namespace tickora
