// Downloads from a server of the test's own on 127.0.0.1: the feed found (also behind a
// redirect, its links resolved against where it was found), the server's refusals, the limits
// and timeouts, and cancelling. The timeouts under test are set short; the test itself waits
// generously, so a loaded machine only makes it slower.
#include "feeds/feedfetcher.h"
#include "feeds/feedreader.h"
#include "localhttpserver.h"
#include "qstringprinter.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using tickora::FeedFetcher;
using tickora::FeedReader;
using tickora::feedstest::LocalHttpServer;
using Mode = LocalHttpServer::Mode;

// One RSS item whose link is relative and whose title holds an escaped ampersand. Its byte size is
// also what the progress check expects.
const QByteArray kFeed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
                         "<title>Local</title><item><title>First &amp; foremost</title>"
                         "<link>story/1.html</link></item></channel></rss>";

// Runs the event loop until `fetcher` finishes, for at most a minute.
void WaitForFinished(FeedFetcher &fetcher)
{
    // There is nothing to wait for once the fetch has ended; waiting would then take the whole
    // minute, because Finished would never come.
    if (!fetcher.IsRunning())
        return;
    QEventLoop loop;
    // The loop ends on Finished or on the one-minute timer, whichever comes first. Both use the
    // loop as their context, so neither fires after the loop is gone.
    QObject::connect(&fetcher, &FeedFetcher::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60 * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    // An ASSERT in a helper only leaves the helper, so the calling test goes on and its own checks
    // report as well.
    ASSERT_FALSE(fetcher.IsRunning()) << "no end within a minute";
}

TEST(FeedFetcher, DownloadsTheFeedWithProgressAndResolvesLinksWhereItWasFound)
{
    LocalHttpServer server;
    // Route fields, in order: mode, status, content type, body, extra header lines, and a length
    // that the partial and endless modes announce or offer.
    server.Add("/news/feed.xml", {Mode::Whole, 200, "application/rss+xml", kFeed, {}, 0});
    // /feed answers 301 with a Location header built from the server's own address, pointing at
    // the real feed.
    server.Add("/feed",
               {Mode::Whole, 301, "text/html", "moved",
                "Location: " + server.Url("/news/feed.xml").toEncoded() + "\r\n", 0});

    FeedFetcher fetcher;
    std::vector<std::pair<qint64, qint64>> progress;
    int finished = 0;
    QObject::connect(&fetcher, &FeedFetcher::Progress, [&](qint64 received, qint64 total) {
        progress.emplace_back(received, total);
    });
    QObject::connect(&fetcher, &FeedFetcher::Finished, [&] { ++finished; });
    // Start only begins the download. Finished must come later, from the event loop.
    fetcher.Start(server.Url("/feed"));
    EXPECT_EQ(finished, 0) << "finished from within Start";
    WaitForFinished(fetcher);

    const FeedFetcher::Result &result = fetcher.LastResult();
    ASSERT_TRUE(result.Ok()) << result.error.toStdString();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(result.body, kFeed);
    // The result's address is where the feed was found after the redirect, not the address asked
    // for.
    EXPECT_EQ(result.address, server.Url("/news/feed.xml"));
    ASSERT_FALSE(progress.empty());
    // The last report gives the whole size as both the received count and the total.
    EXPECT_EQ(progress.back(), std::make_pair(qint64(kFeed.size()), qint64(kFeed.size())));

    // Read resolves story/1.html against /news/feed.xml, so the link becomes /news/story/1.html on
    // the server.
    const FeedReader::Result read = FeedReader().Read(result.body, result.address);
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    ASSERT_EQ(read.feed.items.size(), 1);
    EXPECT_EQ(read.feed.items[0].title, QStringLiteral("First & foremost"));
    EXPECT_EQ(read.feed.items[0].link, server.Url("/news/story/1.html").toString());
}

TEST(FeedFetcher, BlockingFetchForTheCommandLine)
{
    LocalHttpServer server;
    server.Add("/feed.json",
               {Mode::Whole,
                200,
                "application/feed+json",
                "{\"version\": "
                "\"https://jsonfeed.org/version/1.1\", \"items\": []}",
                {},
                0});
    // Fetch blocks until the download ends and needs no Start or signal; {} means the default
    // options. A JSON Feed with an empty item list still reads as a feed.
    const FeedFetcher::Result result = FeedFetcher::Fetch(server.Url("/feed.json"), {});
    ASSERT_TRUE(result.Ok()) << result.error.toStdString();
    EXPECT_TRUE(FeedReader().Read(result.body, result.address).Ok());
}

// name becomes the test name's suffix. message is the whole error text expected.
struct RefusalCase {
    const char *name;
    LocalHttpServer::Route route;
    FeedFetcher::Options options;
    const char *message;
};

// Both timeouts are set and the other options keep their defaults. A very long value keeps one
// timeout out of the way of the one under test.
FeedFetcher::Options WithTimeouts(int idleMs, int totalMs)
{
    FeedFetcher::Options options;
    options.idleTimeoutMs = idleMs;
    options.totalTimeoutMs = totalMs;
    return options;
}

// Only the byte limit is changed; the timeouts keep their defaults.
FeedFetcher::Options WithMaxBytes(qint64 maxBytes)
{
    FeedFetcher::Options options;
    options.maxBytes = maxBytes;
    return options;
}

class FeedFetcherRefusal : public ::testing::TestWithParam<RefusalCase>
{};

// Every refusal must give exactly the expected message and no body, and must not count as a
// cancel.
TEST_P(FeedFetcherRefusal, EndsWithOneMessageAndNoBody)
{
    LocalHttpServer server;
    server.Add("/feed", GetParam().route);
    const FeedFetcher::Result result = FeedFetcher::Fetch(server.Url("/feed"), GetParam().options);
    EXPECT_EQ(result.error.toStdString(), GetParam().message);
    EXPECT_TRUE(result.body.isEmpty());
    EXPECT_FALSE(result.cancelled);
}

// With default options the limits show in the messages: 10 MB, and more than 5 redirects. The
// redirect loop points /feed at itself. SilentServer and StalledBody let the 0.5 s idle timeout
// strike while the 10-minute total stays out of the way. Trickle keeps sending, so only the 1.5 s
// total ends it. NoLengthAndTooLarge announces no length, so the 256 KB limit is met while the
// body arrives. Milliseconds are shown as seconds with one decimal.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedFetcherRefusal,
    ::testing::Values(
        RefusalCase{"NotFound",
                    {Mode::Whole, 404, "text/html", "<p>gone</p>", {}, 0},
                    {},
                    "The server answered 404 Not Found instead of the feed."},
        // The status decides before the body is taken, however much of it is announced.
        RefusalCase{"LargeErrorPage",
                    {Mode::PartThenSilent, 404, "text/html", "<p>gone", {}, 50 * 1024 * 1024},
                    {},
                    "The server answered 404 Not Found instead of the feed."},
        RefusalCase{"ServerError",
                    {Mode::Whole, 500, "text/html", "<p>oops</p>", {}, 0},
                    {},
                    "The server answered 500 Internal Server Error instead of the feed."},
        RefusalCase{"RedirectLoop",
                    {Mode::Whole, 302, "text/html", {}, "Location: /feed\r\n", 0},
                    {},
                    "The address redirects more than 5 times."},
        // The announced 50 MB are refused on the headers alone; none of it is ever sent.
        RefusalCase{"AnnouncedTooLarge",
                    {Mode::PartThenSilent, 200, "application/rss+xml", {}, {}, 50 * 1024 * 1024},
                    {},
                    "The feed is larger than 10 MB and is not read."},
        RefusalCase{"NoLengthAndTooLarge",
                    {Mode::Endless, 200, "application/rss+xml", {}, {}, 50 * 1024 * 1024},
                    WithMaxBytes(256 * 1024),
                    "The feed is larger than 256 KB and is not read."},
        RefusalCase{"SilentServer",
                    {Mode::Silent, 200, {}, {}, {}, 0},
                    WithTimeouts(500, 600000),
                    "The server sent nothing for 0.5 seconds."},
        RefusalCase{"StalledBody",
                    {Mode::PartThenSilent, 200, "application/rss+xml", kFeed.left(40), {}, 1000},
                    WithTimeouts(500, 600000),
                    "The server sent nothing for 0.5 seconds."},
        RefusalCase{"Trickle",
                    {Mode::Trickle, 200, "application/rss+xml", QByteArray(4000, ' '), {}, 0},
                    WithTimeouts(600000, 1500),
                    "The download did not finish within 1.5 seconds."}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

// The server keeps sending without a length. The 20 MB bound leaves room for what was in flight
// when the client stopped, yet stays far below the 50 MB on offer.
TEST(FeedFetcher, EndlessAnswerIsCutOffAtTheLimit)
{
    LocalHttpServer server;
    server.Add("/feed", {Mode::Endless, 200, "application/rss+xml", {}, {}, 50 * 1024 * 1024});
    const FeedFetcher::Result result = FeedFetcher::Fetch(server.Url("/feed"),
                                                          WithMaxBytes(256 * 1024));
    EXPECT_FALSE(result.Ok());
    // The client stopped taking: far less than the 50 MB on offer left the server.
    EXPECT_LT(server.BodyBytesSent("/feed"), 20 * 1024 * 1024);
}

TEST(FeedFetcher, AddressesThatCannotBeDownloaded)
{
    // A port nothing listens on: taken, then given back.
    QTcpServer closed;
    // Port 0 lets the system choose a free port. Once that port is closed, a connection to it is
    // refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();

    const FeedFetcher::Result refused = FeedFetcher::Fetch(
        QUrl(QStringLiteral("http://127.0.0.1:%1/feed").arg(port)), {});
    // The fixed start of the message is followed by the network error's own text.
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("The address could not be read: ")))
        << refused.error.toStdString();

    // Each of these is refused on its address alone, with the same message: another scheme, a
    // local file, a bare file name, and an http address with no host.
    for (const char *address :
         {"ftp://127.0.0.1/feed.xml", "file:///etc/passwd", "feed.xml", "http://"}) {
        const FeedFetcher::Result result = FeedFetcher::Fetch(QUrl(QString::fromLatin1(address)),
                                                              {});
        EXPECT_EQ(result.error, QStringLiteral("Only an http or https address can be read."))
            << address;
    }
}

TEST(FeedFetcher, CancelEndsTheDownloadOnce)
{
    LocalHttpServer server;
    server.Add("/feed",
               {Mode::PartThenSilent, 200, "application/rss+xml", kFeed.left(40), {}, 100000});
    FeedFetcher fetcher;
    int finished = 0;
    // The first progress report cancels the download from inside the signal. By then the server
    // has sent 40 of the 100000 bytes it announced, and it would stay silent after that.
    QObject::connect(&fetcher, &FeedFetcher::Progress, &fetcher, &FeedFetcher::Cancel);
    QObject::connect(&fetcher, &FeedFetcher::Finished, [&] { ++finished; });
    fetcher.Start(server.Url("/feed"));
    WaitForFinished(fetcher);

    EXPECT_EQ(finished, 1);
    // The result counts as cancelled, with its own message and no body, even though part of the
    // feed had arrived.
    EXPECT_TRUE(fetcher.LastResult().cancelled);
    EXPECT_EQ(fetcher.LastResult().error, QStringLiteral("The download was cancelled."));
    EXPECT_TRUE(fetcher.LastResult().body.isEmpty());

    // Cancelling what has ended changes nothing and sends nothing.
    fetcher.Cancel();
    // Cancelling again after the download has ended emits no second Finished.
    EXPECT_EQ(finished, 1);
}

// Each Start abandons the one before it. Neither the silent download nor the refused ftp address
// reports Finished, and only the last download's result is kept.
TEST(FeedFetcher, StartingAgainDropsTheDownloadUnderWay)
{
    LocalHttpServer server;
    server.Add("/silent", {Mode::Silent, 200, {}, {}, {}, 0});
    server.Add("/feed", {Mode::Whole, 200, "application/rss+xml", kFeed, {}, 0});
    FeedFetcher fetcher;
    int finished = 0;
    QObject::connect(&fetcher, &FeedFetcher::Finished, [&] { ++finished; });
    fetcher.Start(server.Url("/silent"));
    fetcher.Start(QUrl(QStringLiteral("ftp://127.0.0.1/feed")));
    fetcher.Start(server.Url("/feed"));
    WaitForFinished(fetcher);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fetcher.LastResult().body, kFeed);
}

// The scheme is matched without regard to case. A file path that merely contains "http" is not an
// address, and neither is "-" for standard input.
TEST(FeedFetcher, TellsAddressesFromFileNames)
{
    EXPECT_TRUE(FeedFetcher::IsAddress(QStringLiteral("https://example.com/feed")));
    EXPECT_TRUE(FeedFetcher::IsAddress(QStringLiteral("HTTP://example.com/feed")));
    EXPECT_FALSE(FeedFetcher::IsAddress(QStringLiteral("feeds/http.xml")));
    EXPECT_FALSE(FeedFetcher::IsAddress(QStringLiteral("-")));
}

} // namespace
