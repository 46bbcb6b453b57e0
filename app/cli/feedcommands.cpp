// The feed commands: a feed's items put into a project as headlines (import-feed), and the input
// file of a project (export-input), with --feed of a feed's items as its headlines, which a
// scheduled job on the server can write while the published page re-reads it.
#include "app/cli/cli.h"

#include "content/document.h"
#include "content/feedheadlines.h"
#include "core/paramemitter.h"
#include "core/textsink.h"

// Qt's headers last: its keyword macros (slots, signals, emit) must not reach core headers.
#include "feedimport/feedmapping.h"
#include "feeds/feedfetcher.h"
#include "feeds/feedreader.h"
#include "qtplatform/textcodec.h"

#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

namespace tickora {

namespace {

QString Local(const std::string &text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// The choices of an import from the command's options; a usage error is reported and ends the
// command with its exit code, 0 otherwise.
int ReadChoices(Cli &cli, const std::string &command, const Cli::Invocation &invocation,
                FeedImportOptions &options)
{
    if (invocation.Has("max")) {
        const std::string &value = invocation.options.at("max");
        bool ok = false;
        options.maxItems = Local(value).toInt(&ok);
        if (!ok || options.maxItems < 1)
            return cli.UsageError(command + ": --max takes a whole number above 0");
    }
    if (invocation.Has("target"))
        options.target = invocation.options.at("target");
    options.status = invocation.Has("status");
    options.dates = invocation.Has("dates");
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

// Opens the project and imports the feed into it. Returns the exit code that ends the command,
// or -1 to go on.
int OpenAndImport(Cli &cli, const std::string &command, const Cli::Invocation &invocation,
                  const std::string &feed, FeedImportOptions options)
{
    if (const int usage = ReadChoices(cli, command, invocation, options))
        return usage;
    if (invocation.project == "-" && feed == "-")
        return cli.UsageError(command + ": the project and the feed cannot both be standard input");
    // The project is checked before a download is started for it.
    if (!cli.OpenProject(invocation.project))
        return Cli::ExitFailure;
    std::vector<FeedHeadline> headlines;
    if (!ReadFeed(cli, feed, headlines))
        return Cli::ExitFailure;
    FeedHeadlines::Import(cli.GetDocument(), headlines, options);
    return -1;
}

int RunImportFeed(Cli &cli, const Cli::Invocation &invocation)
{
    FeedImportOptions options;
    options.replace = invocation.Has("replace");
    const int ended = OpenAndImport(cli, "import-feed", invocation, invocation.operands.at(0),
                                    options);
    if (ended >= 0)
        return ended;
    return cli.WriteProject(invocation.output) ? Cli::ExitOk : Cli::ExitFailure;
}

int RunExportInput(Cli &cli, const Cli::Invocation &invocation)
{
    if (invocation.Has("feed")) {
        const std::string &feed = invocation.options.at("feed");
        if (feed.empty())
            return cli.UsageError("export-input: --feed takes a feed (a file, '-' or an address)");
        // The input file always holds the feed's present items, never those of earlier runs.
        FeedImportOptions options;
        options.replace = true;
        const int ended = OpenAndImport(cli, "export-input", invocation, feed, options);
        if (ended >= 0)
            return ended;
    } else {
        for (const char *choice : {"max", "target", "status", "dates"}) {
            if (invocation.Has(choice))
                return cli.UsageError("export-input: --" + std::string(choice)
                                      + " is a choice of --feed, which is not given");
        }
        if (!cli.OpenProject(invocation.project))
            return Cli::ExitFailure;
    }
    Document &doc = cli.GetDocument();
    const auto write = [&doc](TextSink &out) {
        doc.WriteParameters(InputFileMode, std::string(), out);
    };
    return cli.WriteText(invocation.output, write) ? Cli::ExitOk : Cli::ExitFailure;
}

const Cli::Option maxOption{{"max"}, "N", "only the feed's first N items"};
const Cli::Option targetOption{{"target"}, "T", "the frame the links open in (default _self)"};
const Cli::Option statusOption{{"status"}, "", "the item's summary as the headline's status text"};
const Cli::Option datesOption{{"dates"}, "", "the item's date as the headline's commence date"};

const Cli::Registrar importFeedCommand(
    {"import-feed",
     {"PROJECT", "FEED"},
     Cli::Output::Project,
     "put a feed's items into the project as headlines; FEED is a feed file (RSS, Atom or JSON "
     "Feed), '-' for standard input, or an http or https address",
     &RunImportFeed,
     {maxOption,
      {{"replace"}, "", "replace the headlines of earlier imports, not add to them"},
      targetOption,
      statusOption,
      datesOption},
     Cli::EarlierForm::None,
     // The project is brought up to date where it is, as a scheduled job does.
     true});
const Cli::Registrar exportInputCommand(
    {"export-input",
     {"PROJECT"},
     Cli::Output::Text,
     "write the project's input file; with --feed, with the feed's items in place of those of "
     "earlier imports",
     &RunExportInput,
     {{{"feed"}, "FEED", "the feed whose items are the headlines (a file, '-' or an address)"},
      maxOption,
      targetOption,
      statusOption,
      datesOption},
     Cli::EarlierForm::OutputFirst});

} // namespace

} // namespace tickora
