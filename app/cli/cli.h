#pragma once
// The command-line tool: a table of commands, each an option with a fixed number of operands
// (or a subcommand that reads its own options), and the services they share (the headless
// application and document, opening a project, writing output, the one-line failure report). A
// command in another source file joins the table with a static Cli::Registrar, so adding one never
// touches this file.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace tickora {

class App;
class CliPlatform;
class Doc;
class QSettingsStore;
class TextSink;

class Cli
{
public:
    enum ExitCode { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

    struct Command {
        std::string option;   // "--dump"
        std::string operands; // "PROJECT", as the help shows them
        std::size_t operandCount = 0;
        std::string summary; // one line for --help
        int (*run)(Cli &cli, const std::vector<std::string> &operands) = nullptr;
    };
    static void Register(Command command);
    struct Registrar {
        explicit Registrar(Command command) { Register(std::move(command)); }
    };
    static const std::vector<Command> &Commands();

    // A subcommand takes the project first and options in any order (-o OUT, --opt=value, --):
    // `run` gets every argument after its name and reads them itself.
    struct Subcommand {
        std::string name;     // "import-feed"
        std::string operands; // "PROJECT FEED -o OUT", as the help shows them
        std::string summary;  // one line for --help
        int (*run)(Cli &cli, const std::vector<std::string> &args) = nullptr;
        // Lines that --help shows after the commands, for the subcommand's options; may be empty.
        std::string optionsHelp;
    };
    static void Register(Subcommand subcommand);
    struct SubcommandRegistrar {
        explicit SubcommandRegistrar(Subcommand subcommand) { Register(std::move(subcommand)); }
    };

    Cli(std::ostream &out, std::ostream &err);
    ~Cli();

    // `args` without the program name. Returns the process's exit code.
    int Run(const std::vector<std::string> &args);

    // --- services for commands ------------------------------------------------------------
    App &GetApp();
    Doc &GetDocument();
    CliPlatform &GetPlatform();
    std::ostream &Out() { return out; }

    // Opens a project into the document; on failure reports it and returns false.
    bool OpenProject(const std::string &path);
    // Reports and refuses a path that names no plain file (missing, a folder, a pipe, a loop).
    bool CheckProjectPath(const std::string &path);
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
    int UsageError(const std::string &reason);

private:
    void StartApplication();
    void PrintHelp();

    std::ostream &out;
    std::ostream &err;
    std::unique_ptr<CliPlatform> platform;
    std::unique_ptr<QSettingsStore> settings;
    std::unique_ptr<App> app;
    std::unique_ptr<Doc> doc;
    int scriptPlayerOverride = -1; // -1: the setting decides
};

} // namespace tickora
