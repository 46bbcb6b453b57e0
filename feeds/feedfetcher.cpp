#include "feedfetcher.h"

#include "feeds/feedreader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace tickora {

namespace {

QString Seconds(int milliseconds)
{
    return milliseconds % 1000 == 0 ? QString::number(milliseconds / 1000)
                                    : QString::number(milliseconds / 1000.0, 'g', 3);
}

bool IsWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

} // namespace

FeedFetcher::FeedFetcher(QObject *parent)
    : QObject(parent), manager(new QNetworkAccessManager(this))
{
    idleTimer.setSingleShot(true);
    totalTimer.setSingleShot(true);
    connect(&idleTimer, &QTimer::timeout, this, [this] {
        Complete(QStringLiteral("The server sent nothing for %1 seconds.")
                     .arg(Seconds(options.idleTimeoutMs)));
    });
    connect(&totalTimer, &QTimer::timeout, this, [this] {
        Complete(QStringLiteral("The download did not finish within %1 seconds.")
                     .arg(Seconds(options.totalTimeoutMs)));
    });
}

FeedFetcher::~FeedFetcher()
{
    DropReply();
}

void FeedFetcher::SetOptions(const Options &newOptions)
{
    options = newOptions;
}

void FeedFetcher::Start(const QUrl &address)
{
    DropReply();
    idleTimer.stop();
    totalTimer.stop();
    result = Result();
    result.address = address;
    expectedBytes = -1;
    running = true;
    const quint64 thisRun = ++runs;

    if (!address.isValid() || !IsWebScheme(address) || address.host().isEmpty()) {
        // Finished must not come from within Start, where the caller may not yet be listening;
        // nor end a later run started before this one's turn comes.
        QTimer::singleShot(0, this, [this, thisRun] {
            if (thisRun == runs)
                Complete(QStringLiteral("Only an http or https address can be read."));
        });
        return;
    }

    QNetworkRequest request(address);
    // Never from https to http: a feed asked for over a secure connection stays on one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(options.maxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tickora feed reader"));
    request.setRawHeader("Accept",
                         "application/rss+xml, application/atom+xml, application/feed+json, "
                         "application/rdf+xml;q=0.9, application/xml;q=0.9, text/xml;q=0.9, "
                         "application/json;q=0.8, */*;q=0.5");
    reply = manager->get(request);
    connect(reply, &QNetworkReply::metaDataChanged, this, &FeedFetcher::OnMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &FeedFetcher::OnReadyRead);
    connect(reply, &QNetworkReply::finished, this, &FeedFetcher::OnReplyFinished);
    idleTimer.start(options.idleTimeoutMs);
    totalTimer.start(options.totalTimeoutMs);
}

void FeedFetcher::Cancel()
{
    if (!running)
        return;
    result.cancelled = true;
    Complete(QStringLiteral("The download was cancelled."));
}

void FeedFetcher::OnMetaDataChanged()
{
    idleTimer.start(options.idleTimeoutMs);
    // An error page is not the feed: no need to take in its body, however large. (Redirects are
    // left to Qt to follow.)
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        Complete(StatusRefusal());
        return;
    }
    expectedBytes = -1;
    // A server that says how much it sends is refused before a byte of the body is taken.
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > options.maxBytes)
        Complete(FeedReader::TooLargeMessage(options.maxBytes));
    else if (known)
        expectedBytes = length;
}

void FeedFetcher::OnReadyRead()
{
    idleTimer.start(options.idleTimeoutMs);
    // Read in pieces no larger than what may still come, so one call cannot take in more than the
    // limit allows past it.
    const qint64 before = result.body.size();
    while (reply && reply->bytesAvailable() > 0) {
        const qint64 room = options.maxBytes - result.body.size() + 1;
        result.body += reply->read(qMin<qint64>(room, 64 * 1024));
        if (result.body.size() > options.maxBytes) {
            Complete(FeedReader::TooLargeMessage(options.maxBytes));
            return;
        }
    }
    // Sent here rather than relayed from QNetworkReply::downloadProgress, which Qt holds back
    // within its first tenth of a second: a server that stalls after its first bytes would
    // otherwise show no progress at all.
    if (reply && result.body.size() > before)
        Q_EMIT Progress(result.body.size(), expectedBytes);
}

void FeedFetcher::OnReplyFinished()
{
    if (!reply)
        return;
    OnReadyRead();
    if (!reply)
        return;
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.address = reply->url();
    if (error == QNetworkReply::TooManyRedirectsError) {
        Complete(
            QStringLiteral("The address redirects more than %1 times.").arg(options.maxRedirects));
    } else if (error == QNetworkReply::InsecureRedirectError) {
        Complete(QStringLiteral("The address redirects from https to an insecure http address."));
    } else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        Complete(StatusRefusal());
    } else if (error != QNetworkReply::NoError) {
        Complete(QStringLiteral("The address could not be read: %1").arg(reply->errorString()));
    } else {
        Complete(QString());
    }
}

QString FeedFetcher::StatusRefusal() const
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    return QStringLiteral("The server answered %1%2 instead of the feed.")
        .arg(status)
        .arg(reason.isEmpty() ? QString() : u' ' + reason);
}

void FeedFetcher::Complete(const QString &message)
{
    if (!running)
        return;
    running = false;
    idleTimer.stop();
    totalTimer.stop();
    DropReply();
    result.error = message;
    if (!result.Ok())
        result.body.clear();
    Q_EMIT Finished();
}

void FeedFetcher::DropReply()
{
    if (!reply)
        return;
    QNetworkReply *old = reply;
    reply = nullptr;
    // Its own signals (finished, from abort) must not reach a fetcher that has moved on.
    old->disconnect(this);
    // Aborted once control is back in the event loop: called from within the reply's own
    // signal (the error status seen in metaDataChanged), abort would report a second error for
    // the reply, which Qt answers with a warning on standard error.
    QMetaObject::invokeMethod(old, &QNetworkReply::abort, Qt::QueuedConnection);
    old->deleteLater();
}

FeedFetcher::Result FeedFetcher::Fetch(const QUrl &address, const Options &options)
{
    if (!QCoreApplication::instance()) {
        // Without one the loop below would return at once, and an unfinished download look
        // like an empty success.
        Result result;
        result.address = address;
        result.error = QStringLiteral("The address could not be read: the program has no event "
                                      "loop.");
        return result;
    }
    FeedFetcher fetcher;
    fetcher.SetOptions(options);
    QEventLoop loop;
    connect(&fetcher, &FeedFetcher::Finished, &loop, &QEventLoop::quit);
    fetcher.Start(address);
    if (fetcher.IsRunning())
        loop.exec();
    return fetcher.LastResult();
}

bool FeedFetcher::IsAddress(const QString &text)
{
    return text.startsWith(u"http://", Qt::CaseInsensitive)
        || text.startsWith(u"https://", Qt::CaseInsensitive);
}

} // namespace tickora
