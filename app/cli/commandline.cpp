/*
 * Turns the argument list into a CommandLine (help, version, or a command with its Invocation)
 * using QCommandLineParser, and writes the general and per-command help. ReadCommandLine builds a
 * fresh Parser over the registered table for each call. The Parser registers the options every
 * command takes, one valueless option for each command with an earlier form, and each command's
 * own options once per long name, then parses. It finds the command from an earlier-form option or
 * the first positional word, and ReadInvocation checks -o, the command's own options and the
 * operand count against that command. Errors come back as text, which Cli reports as a usage
 * error.
 */
#include "app/cli/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <utility>

namespace tickora {

namespace {

// Arguments go through the parser as Latin-1, one character per byte, so that a file name comes
// back byte for byte whatever its encoding: the parser itself only looks at ASCII.
QString Chars(const std::string &bytes)
{
    // Latin-1 maps each byte 0 to 255 to exactly one character, so Bytes gives back the same
    // bytes; a UTF-8 "é" becomes two characters here and the same two bytes there.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Bytes(const QString &chars)
{
    return chars.toLatin1().toStdString();
}

QStringList Names(const std::vector<std::string> &names)
{
    QStringList list;
    for (const std::string &name : names)
        list << Chars(name);
    return list;
}

// "-o" or "--output", as a name is typed.
std::string Dashed(const std::string &name)
{
    // A single-letter name takes one dash and any longer name two: "o" gives "-o", "feed" gives
    // "--feed".
    return (name.size() == 1 ? "-" : "--") + name;
}

// A command's usage: its operands, then -o OUT, in brackets where it may be left out (the
// command list leaves those out, and says so under -o).
std::string Synopsis(const Cli::Command &command, bool optionalOutput = true)
{
    // For a command named "export-page" with operands PROJECT PAGE and Text output, this gives
    // "export-page PROJECT PAGE [-o OUT]". With optionalOutput false the bracketed part is
    // dropped, while a Project output always shows "-o OUT" because it is required.
    std::string text = command.name;
    for (const std::string &operand : command.operands)
        text += " " + operand;
    if (command.output == Cli::Output::Text && optionalOutput)
        text += " [-o OUT]";
    else if (command.output == Cli::Output::Project)
        text += " -o OUT";
    return text;
}

// The earlier form's usage: --NAME, then OUT where the output came first, then the operands.
std::string EarlierSynopsis(const Cli::Command &command)
{
    // An OutputFirst command with operands PROJECT PAGE reads "--NAME OUT PROJECT PAGE", the order
    // ReadInvocation takes the words in.
    std::string text = "--" + command.name;
    if (command.earlierForm == Cli::EarlierForm::OutputFirst)
        text += " OUT";
    for (const std::string &operand : command.operands)
        text += " " + operand;
    return text;
}

std::string OptionSynopsis(const Cli::Option &option)
{
    std::string text;
    // Names are joined with commas before the value name, so {"f", "feed"} with "FEED" gives "-f,
    // --feed FEED".
    for (const std::string &name : option.names)
        text += (text.empty() ? "" : ", ") + Dashed(name);
    if (!option.valueName.empty())
        text += " " + option.valueName;
    return text;
}

// Writes `text` wrapped into lines no wider than 80 columns, each beginning at `column`; the
// first line begins with `lead` (an entry's left part) when it leaves room for a gap of two.
void Wrap(std::ostream &out, std::string lead, const std::string &text, std::size_t column)
{
    // 79 columns of text plus the newline keeps each line within 80.
    const std::size_t width = 79;
    // A lead too long to leave two spaces before `column` gets a line of its own. With Entry's
    // column 26, a 22-character left part gives a 24-character lead that is padded to 26, but a
    // 24-character left part gives a 26-character lead, which is written alone.
    if (!lead.empty() && lead.size() + 2 > column) {
        out << lead << '\n';
        lead.clear();
    }
    std::string line = std::move(lead);
    bool empty = true;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // A line is broken only when it already holds a word, so a word longer than the width is
        // still written whole on a line of its own.
        if (!empty && line.size() + 1 + word.size() > width) {
            out << line << '\n';
            line.clear();
            empty = true;
        }
        if (empty) {
            // Pads the line out to the column: after the lead this leaves the two-space gap or
            // more; on a fresh line it is the indent.
            line.resize(column, ' ');
            line += word;
            empty = false;
        } else {
            line += " " + word;
        }
    }
    // The last line is written even when `text` has no words, so the lead alone, or an empty line,
    // still ends with a newline.
    out << line << '\n';
}

// An entry of the help: `left` in a column of its own and `text` beside it.
void Entry(std::ostream &out, const std::string &left, const std::string &text)
{
    Wrap(out, "  " + left, text, 26);
}

// The parser's message as one of ours: lower case, no full stop, with the usage of the option
// it names where that helps.
std::string ParseError(const QCommandLineParser &parser,
                       const std::vector<std::pair<std::string, std::string>> &valueUsages)
{
    // An unknown option is reported before any other error, and only the first one. The parser
    // gives the name without dashes, so Dashed adds them back.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return "unknown option '" + Dashed(Bytes(unknown.front())) + "' (try --help)";
    std::string text = Bytes(parser.errorText());
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // Only an ASCII capital is lowered, to match this tool's messages, which start in lower case.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    // When the message quotes the name of an option that takes a value, its usage is appended in
    // place of the pointer to --help; valueUsages holds an entry for each name, short and long.
    for (const auto &[name, usage] : valueUsages) {
        if (text.find('\'' + name + '\'') != std::string::npos)
            return text.append(" (usage: ").append(usage).append(")");
    }
    return text + " (try --help)";
}

// The parser with the options every command takes, the earlier forms (options named after their
// commands) and each command's own options, added once whichever commands share them.
class Parser
{
public:
    explicit Parser(const std::vector<Cli::Command> &commands) : commands(commands)
    {
        parser.addOptions({output, scriptPlayer, help, version});
        for (const Cli::Command &command : commands) {
            if (command.earlierForm != Cli::EarlierForm::None) {
                // The earlier form is a flag with no value named after the command, e.g.
                // --export-page, so it can sit among ordinary options.
                earlierForms.emplace_back(&command,
                                          QCommandLineOption(QStringList{Chars(command.name)}));
                parser.addOption(earlierForms.back().second);
            }
            for (const Cli::Option &option : command.options)
                AddOwnOption(option);
        }
    }

    bool Read(const std::vector<std::string> &args, CommandLine &line, std::string &error)
    {
        // The parser treats the first argument as the program name, so one is put first and every
        // real argument is parsed.
        QStringList arguments{QStringLiteral("tickora-cli")};
        for (const std::string &arg : args)
            arguments << Chars(arg);
        if (!parser.parse(arguments)) {
            error = ParseError(parser, valueUsages);
            return false;
        }
        if (parser.isSet(scriptPlayer)) {
            const std::string value = Bytes(parser.value(scriptPlayer));
            // The value is checked here rather than by the parser; "yes" and "no" become 1 and 0,
            // the values Cli's override takes, while -1 stays for "not given".
            if (value != "yes" && value != "no") {
                error = "usage: --script-player yes|no";
                return false;
            }
            line.scriptPlayer = value == "yes" ? 1 : 0;
        }
        // `words` is shared with FindCommand and ReadInvocation, which take the command and
        // operands off its front in that order.
        for (const QString &word : parser.positionalArguments())
            words.push_back(Bytes(word));
        if (!FindCommand(line, error))
            return false;
        // Help is checked after the command is found, so "export-page --help" shows that command's
        // help; an earlier form's command is dropped so that "--export-page --help" shows the
        // general help. An unknown command word still fails first.
        if (parser.isSet(help)) {
            line.action = CommandLine::Action::Help;
            if (earlier)
                line.command = nullptr;
            return true;
        }
        if (parser.isSet(version)) {
            line.action = CommandLine::Action::Version;
            // Any command or leftover word with --version is an error rather than being ignored.
            if (line.command || !words.empty()) {
                error = "--version takes no operands";
                return false;
            }
            return true;
        }
        if (!line.command) {
            error = "no command given (try --help)";
            return false;
        }
        return ReadInvocation(*line.command, line.invocation, error);
    }

private:
    void AddOwnOption(const Cli::Option &option)
    {
        // Options are keyed by their last name, the long one in {"f", "feed"}. When several
        // commands declare the same key, only the first declaration is added to the parser and
        // listed for usage.
        const std::string &key = option.names.back();
        const bool known = std::any_of(ownOptions.begin(), ownOptions.end(),
                                       [&](const auto &own) { return own.first == key; });
        if (known)
            return;
        ownOptions.emplace_back(
            key, QCommandLineOption(Names(option.names), QString(), Chars(option.valueName)));
        parser.addOption(ownOptions.back().second);
        for (const std::string &name : option.names) {
            // Each name of an option that takes a value gets its own usage entry, so the error
            // text can point at whichever name it quotes.
            if (!option.valueName.empty())
                valueUsages.emplace_back(Dashed(name), Dashed(name) + " " + option.valueName);
        }
    }

    // The command: an earlier form's option, or the first word.
    bool FindCommand(CommandLine &line, std::string &error)
    {
        for (const auto &[command, option] : earlierForms) {
            // Each earlier-form flag is tried; a second one that is set is an error, so "--a --b"
            // never picks one silently.
            if (!parser.isSet(option))
                continue;
            if (line.command) {
                error = "more than one command given (try --help)";
                return false;
            }
            line.command = command;
            earlier = true;
        }
        // With an earlier form every word is an operand, and with no words there is no command
        // word to look up.
        if (line.command || words.empty())
            return true;
        for (const Cli::Command &command : commands) {
            // The loop does not stop at the first match, so with duplicate names the last command
            // registered under that name is chosen.
            if (command.name == words.front())
                line.command = &command;
        }
        if (!line.command) {
            error = "unknown command '" + words.front() + "' (try --help)";
            return false;
        }
        // The command word is taken off, leaving only operands.
        words.erase(words.begin());
        return true;
    }

    bool ReadInvocation(const Cli::Command &command, Cli::Invocation &invocation,
                        std::string &error)
    {
        // The usage shown follows the form the user typed, earlier or current.
        const std::string usage = "usage: tickora-cli "
            + (earlier ? EarlierSynopsis(command) : Synopsis(command));
        auto fail = [&error](const std::string &text) {
            error = text;
            return false;
        };
        const QStringList outputs = parser.values(output);
        // All values of -o are gathered, so giving it twice is caught below rather than the last
        // one winning.
        if (!outputs.isEmpty()) {
            if (earlier)
                return fail("--" + command.name + " takes OUT as an operand, not -o (" + usage
                            + ")");
            if (command.output == Cli::Output::None)
                return fail(command.name + " takes no -o (" + usage + ")");
            if (outputs.size() > 1)
                return fail("-o given more than once");
            invocation.output = Bytes(outputs.front());
        } else if (command.output == Cli::Output::Project && !earlier) {
            return fail(usage);
        } else if (command.output != Cli::Output::None) {
            // A Text output, or a Project output in an earlier form, defaults to "-"; an
            // OutputFirst earlier form replaces that with its first word below.
            invocation.output = "-";
        }
        // Every own option that was given is checked against this command, so an option that only
        // another command takes is refused. An option without a value is stored as "".
        for (const auto &[key, option] : ownOptions) {
            if (!parser.isSet(option))
                continue;
            const bool takes = std::any_of(
                command.options.begin(), command.options.end(),
                [&key = key](const Cli::Option &own) { return own.names.back() == key; });
            if (!takes)
                return fail(command.name + " takes no " + Dashed(key) + " (" + usage + ")");
            invocation.options[key] = Bytes(parser.value(option));
        }

        if (earlier && command.earlierForm == Cli::EarlierForm::OutputFirst) {
            if (words.empty())
                return fail(usage);
            // In the OutputFirst form OUT is the first word, before PROJECT and the other
            // operands.
            invocation.output = words.front();
            words.erase(words.begin());
        }
        // An empty argument such as '' is refused, since it cannot name a project or operand.
        const bool empty = std::any_of(words.begin(), words.end(),
                                       [](const std::string &word) { return word.empty(); });
        // The operand count must match exactly, with no optional operands. The last test catches
        // an empty -o value, as in "-o=", for a command that writes.
        if (words.size() != command.operands.size() || empty
            || (command.output != Cli::Output::None && invocation.output.empty()))
            return fail(usage);
        auto operand = words.begin();
        // The project is taken only when the first operand is named PROJECT; otherwise the project
        // stays empty and every word is passed on as an operand.
        if (!command.operands.empty() && command.operands.front() == "PROJECT")
            invocation.project = *operand++;
        invocation.operands.assign(operand, words.end());
        return true;
    }

    // A reference to the table: it must outlive the Parser and the CommandLine, whose command
    // points into it.
    const std::vector<Cli::Command> &commands;
    QCommandLineParser parser;
    const QCommandLineOption output{QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QString(), QStringLiteral("OUT")};
    const QCommandLineOption scriptPlayer{QStringList{QStringLiteral("script-player")}, QString(),
                                          QStringLiteral("yes|no")};
    const QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    const QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};
    std::vector<std::pair<std::string, std::string>> valueUsages = {
        {"-o", "-o OUT"},
        {"--output", "--output OUT"},
        {"--script-player", "--script-player yes|no"}};
    std::vector<std::pair<const Cli::Command *, QCommandLineOption>> earlierForms;
    std::vector<std::pair<std::string, QCommandLineOption>> ownOptions; // by long name
    std::vector<std::string> words; // the positional arguments not yet taken
    bool earlier = false;           // the command is in its earlier form
};

} // namespace

bool ReadCommandLine(const std::vector<std::string> &args,
                     const std::vector<Cli::Command> &commands, CommandLine &line,
                     std::string &error)
{
    // A fresh Parser for each call, so `words`, `earlier` and the option lists start empty.
    Parser parser(commands);
    return parser.Read(args, line, error);
}

void WriteHelp(std::ostream &out, const std::vector<Cli::Command> &commands)
{
    out << "Usage: tickora-cli COMMAND [OPERANDS] [OPTIONS]\n"
           "Inspect, convert, generate and publish Tickora projects (.tkr).\n\n"
           "Commands:\n";
    std::vector<const Cli::Command *> sorted;
    for (const Cli::Command &c : commands)
        sorted.push_back(&c);
    // A stable sort by name, so commands that share a name keep their registration order.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const Cli::Command *a, const Cli::Command *b) { return a->name < b->name; });
    for (const Cli::Command *c : sorted)
        Entry(out, Synopsis(*c, false), c->summary);

    out << "\nOptions:\n";
    Entry(out, "-o, --output OUT",
          "the file to write, '-' for standard output (where commands that write text write "
          "without -o)");
    Entry(out, "--script-player yes|no",
          "whether pages load Tickora.js (default: the designer's Options/ScriptPlayer "
          "setting, 1 unless changed)");
    std::vector<std::string> shown;
    for (const Cli::Command *c : sorted) {
        for (const Cli::Option &option : c->options) {
            // Each option is listed once, by its long name, at the first command in name order
            // that takes it.
            if (std::find(shown.begin(), shown.end(), option.names.back()) != shown.end())
                continue;
            shown.push_back(option.names.back());
            // An option that several commands take is shown once, with all their names.
            std::string takers;
            for (const Cli::Command *other : sorted) {
                const bool takes = std::any_of(other->options.begin(), other->options.end(),
                                               [&](const Cli::Option &own) {
                                                   return own.names.back() == option.names.back();
                                               });
                if (takes)
                    takers += (takers.empty() ? "" : ", ") + other->name;
            }
            // The left part comes from the first command's declaration; the text names every
            // command taking the option, as in "a, b: description".
            Entry(out, OptionSynopsis(option), takers + ": " + option.description);
        }
    }
    Entry(out, "-h, --help", "show this text; after a command, that command's");
    Entry(out, "-v, --version", "show the program's version and build");

    std::string earlierForms;
    for (const Cli::Command *c : sorted) {
        if (c->earlierForm != Cli::EarlierForm::None)
            earlierForms += (earlierForms.empty() ? "" : ", ") + EarlierSynopsis(*c);
    }
    out << "\nPROJECT may be '-' for standard input. An option's value may follow an '=';\n"
           "'--' ends the options. Exit status: 0 success, 1 failure (one line on standard\n"
           "error names the file and the reason), 2 usage error. The designer's settings\n"
           "are read, never written.\n\n"
           "The earlier forms still work, OUT first where there is one:\n";
    Wrap(out, std::string(), earlierForms, 2);
}

void WriteCommandHelp(std::ostream &out, const Cli::Command &command)
{
    // The synopsis keeps [-o OUT] in brackets, unlike in the command list; --script-player is
    // shown because every command takes it.
    out << "Usage: tickora-cli " << Synopsis(command) << " [--script-player yes|no]\n";
    std::string summary = command.summary;
    // Summaries are written in lower case for the command list, so the first ASCII letter is
    // raised and a full stop added to make a sentence here.
    if (!summary.empty() && summary[0] >= 'a' && summary[0] <= 'z')
        summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
    Wrap(out, std::string(), summary + ".", 0);
    std::string notes;
    // The notes follow the command's own shape: the standard-input note only when it reads a
    // PROJECT, and the output note matching its Output kind.
    if (!command.operands.empty() && command.operands.front() == "PROJECT")
        notes += "PROJECT may be '-' for standard input. ";
    if (command.output == Cli::Output::Text)
        notes += "OUT '-' (the default) is standard output.";
    else if (command.output == Cli::Output::Project)
        notes += "OUT may be '-' for standard output.";
    if (!notes.empty()) {
        out << '\n';
        Wrap(out, std::string(), notes, 0);
    }
    if (!command.options.empty()) {
        out << "\nOptions:\n";
        for (const Cli::Option &option : command.options)
            Entry(out, OptionSynopsis(option), option.description);
    }
}

} // namespace tickora
