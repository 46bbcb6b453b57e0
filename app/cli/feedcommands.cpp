// The feed commands: a feed's items put into a project as headlines (import-feed), and the input
// file of a project with a feed's items as its headlines (export-input --feed), which a
// scheduled job on the server can write while the published page re-reads it.
//
// They take their options the way every command of the tool is to take them (the project first,
// -o for the output, options in any order, --opt=value, --), through QCommandLineParser.
#include "app/cli/cli.h"

#include "content/doc.h"
#include "content/feedheadlines.h"
#include "core/paramemitter.h"

// Qt's headers last: its keyword macros (slots, signals, emit) must not reach core headers.
#include "feedimport/feedmapping.h"
#include "feeds/feedfetcher.h"
#include "feeds/feedreader.h"
#include "qtplatform/textcodec.h"

#include <QCommandLineParser>
#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

namespace tickora {

namespace {

struct FeedArguments {
    std::string project;
    std::string feed; // empty: none given
    std::string output;
    FeedImportOptions options;
};

QString Local(const std::string &text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::string LocalBytes(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

// Reads the arguments after the command's name; a usage error is reported and ends the command
// with its exit code, 0 otherwise.
int ParseArguments(Cli &cli, const std::string &command, const std::vector<std::string> &args,
                   bool importFeed, FeedArguments &parsed)
{
    const std::string usage = importFeed
        ? "usage: tickora-cli import-feed PROJECT FEED -o OUT [--max N] "
          "[--replace] [--target T] [--status] [--dates]"
        : "usage: tickora-cli export-input PROJECT [--feed FEED] -o OUT "
          "[--max N] [--target T] [--status] [--dates]";
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("OUT"));
    const QCommandLineOption feed(QStringLiteral("feed"), QString(), QStringLiteral("FEED"));
    const QCommandLineOption max(QStringLiteral("max"), QString(), QStringLiteral("N"));
    const QCommandLineOption replace(QStringLiteral("replace"));
    const QCommandLineOption target(QStringLiteral("target"), QString(), QStringLiteral("T"));
    const QCommandLineOption status(QStringLiteral("status"));
    const QCommandLineOption dates(QStringLiteral("dates"));
    parser.addOptions({output, max, target, status, dates});
    parser.addOption(importFeed ? replace : feed);

    QStringList list{QStringLiteral("tickora-cli")};
    for (const std::string &arg : args)
        list << Local(arg);
    if (!parser.parse(list))
        return cli.UsageError(command + ": " + FromQString(parser.errorText()) + "\n" + usage);
    const QStringList operands = parser.positionalArguments();
    if (operands.size() != (importFeed ? 2 : 1) || !parser.isSet(output))
        return cli.UsageError(usage);
    for (const QString &operand : operands) {
        if (operand.isEmpty())
            return cli.UsageError(usage);
    }
    parsed.project = LocalBytes(operands[0]);
    parsed.feed = importFeed ? LocalBytes(operands[1]) : LocalBytes(parser.value(feed));
    parsed.output = LocalBytes(parser.value(output));
    if (parsed.output.empty() || (!importFeed && parser.isSet(feed) && parsed.feed.empty()))
        return cli.UsageError(usage);
    if (parser.isSet(max)) {
        bool ok = false;
        parsed.options.maxItems = parser.value(max).toInt(&ok);
        if (!ok || parsed.options.maxItems < 1)
            return cli.UsageError(command + ": --max takes a whole number above 0");
    }
    if (parser.isSet(target))
        parsed.options.target = FromQString(parser.value(target));
    parsed.options.status = parser.isSet(status);
    parsed.options.dates = parser.isSet(dates);
    // The input file always holds the feed's present items, never those of earlier runs.
    parsed.options.replace = !importFeed || parser.isSet(replace);
    return Cli::ExitOk;
}

// Reads the feed a FEED argument names: standard input for "-", a download for an http or https
// address, a file otherwise. On failure reports it and returns false.
bool ReadFeed(Cli &cli, const std::string &argument, std::vector<FeedHeadline> &headlines)
{
    const FeedReader reader;
    FeedReader::Result result;
    if (argument == "-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            cli.Fail("standard input", FromQString(in.errorString()));
            return false;
        }
        result = reader.ReadDevice(in);
    } else if (FeedFetcher::IsAddress(Local(argument))) {
        const FeedFetcher::Result fetched = FeedFetcher::Fetch(QUrl(Local(argument)),
                                                               FeedFetcher::Options());
        if (!fetched.Ok()) {
            cli.Fail(argument, FromQString(fetched.error));
            return false;
        }
        result = reader.Read(fetched.body, fetched.address);
    } else {
        result = reader.ReadFile(Local(argument));
    }
    if (!result.Ok()) {
        cli.Fail(argument == "-" ? "standard input" : argument, FromQString(result.error));
        return false;
    }
    headlines = FeedMapping::Headlines(result.feed);
    if (headlines.empty()) {
        cli.Fail(argument == "-" ? "standard input" : argument,
                 "The feed has no items with a title or summary to import.");
        return false;
    }
    return true;
}

int RunImportFeed(Cli &cli, const std::vector<std::string> &args)
{
    FeedArguments parsed;
    if (const int usage = ParseArguments(cli, "import-feed", args, true, parsed))
        return usage;
    // The project is checked before a download is started for it.
    if (!cli.OpenProject(parsed.project))
        return Cli::ExitFailure;
    std::vector<FeedHeadline> headlines;
    if (!ReadFeed(cli, parsed.feed, headlines))
        return Cli::ExitFailure;
    FeedHeadlines::Import(cli.GetDocument(), headlines, parsed.options);
    return cli.WriteProject(parsed.output) ? Cli::ExitOk : Cli::ExitFailure;
}

int RunExportInput(Cli &cli, const std::vector<std::string> &args)
{
    FeedArguments parsed;
    if (const int usage = ParseArguments(cli, "export-input", args, false, parsed))
        return usage;
    if (!cli.OpenProject(parsed.project))
        return Cli::ExitFailure;
    if (!parsed.feed.empty()) {
        std::vector<FeedHeadline> headlines;
        if (!ReadFeed(cli, parsed.feed, headlines))
            return Cli::ExitFailure;
        FeedHeadlines::Import(cli.GetDocument(), headlines, parsed.options);
    }
    const std::string text = cli.GetDocument().BuildParameters(InputFileMode, std::string());
    return cli.WriteOutput(parsed.output, text) ? Cli::ExitOk : Cli::ExitFailure;
}

const Cli::SubcommandRegistrar importFeedCommand(
    {"import-feed", "PROJECT FEED -o OUT", "put a feed's items into the project as headlines",
     &RunImportFeed,
     "Options of import-feed and export-input:\n"
     "  -o, --output OUT     the file to write ('-' for standard output)\n"
     "  --feed FEED          export-input: the feed whose items are the headlines\n"
     "  --max N              only the feed's first N items\n"
     "  --replace            import-feed: replace the headlines of earlier imports\n"
     "                       (export-input always does)\n"
     "  --target T           the frame the links open in (default _self)\n"
     "  --status             the item's summary as the headline's status text\n"
     "  --dates              the item's date as the headline's commence date\n"
     "FEED is a feed file (RSS, Atom or JSON Feed), '-' for standard input, or an\n"
     "http or https address.\n"});
const Cli::SubcommandRegistrar exportInputCommand({"export-input", "PROJECT -o OUT",
                                                   "write the input file (--feed: of a feed)",
                                                   &RunExportInput, std::string()});

} // namespace

} // namespace tickora
