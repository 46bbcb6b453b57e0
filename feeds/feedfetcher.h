#pragma once
// Downloads a feed from an http or https address with QNetworkAccessManager: progress, cancel,
// timeouts and the byte limit, so that neither a slow nor a huge answer can hold or fill the
// program. Used from the designer's event loop (Start, then the Finished signal) and from the
// command line (Fetch, which runs an event loop of its own until the download ends).

#include "feeds/feedlimits.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace tickora {

class FeedFetcher : public QObject
{
    Q_OBJECT

public:
    struct Options {
        qint64 maxBytes = FeedLimits().maxBytes;
        // Nothing received for this long (connecting, waiting for the answer or in the middle of
        // the body) ends the download.
        int idleTimeoutMs = 30 * 1000;
        // The whole download, however steadily it trickles.
        int totalTimeoutMs = 120 * 1000;
        int maxRedirects = 5;
    };

    struct Result {
        QByteArray body;
        // Where the feed was found after redirects: the base for its relative links.
        QUrl address;
        // Empty when the download succeeded; otherwise one sentence for the user.
        QString error;
        bool cancelled = false;
        bool Ok() const { return error.isEmpty(); }
    };

    explicit FeedFetcher(QObject *parent = nullptr);
    ~FeedFetcher() override;

    void SetOptions(const Options &options);
    // Starts the download, ending one still running without a signal for it. Finished follows
    // exactly once and never from within Start, also when the address cannot be read at all.
    void Start(const QUrl &address);
    // Ends a running download; Finished follows with the result marked cancelled.
    void Cancel();
    bool IsRunning() const { return running; }
    // Valid once Finished has been sent.
    const Result &LastResult() const { return result; }

    // Downloads `address` and waits for the end in a local event loop. Needs a
    // QCoreApplication (or QApplication) to exist.
    static Result Fetch(const QUrl &address, const Options &options);
    // Whether a feed argument names an address to download rather than a file.
    static bool IsAddress(const QString &text);

Q_SIGNALS:
    // `total` is -1 while the server has not said how much it sends.
    void Progress(qint64 received, qint64 total);
    void Finished();

private:
    void OnMetaDataChanged();
    void OnReadyRead();
    void OnReplyFinished();
    // The message for an answer with an HTTP status that is not success.
    QString StatusRefusal() const;
    // Ends the download with `message` (empty for success) and sends Finished.
    void Complete(const QString &message);
    void DropReply();

    QNetworkAccessManager *manager;
    QNetworkReply *reply = nullptr;
    QTimer idleTimer;
    QTimer totalTimer;
    Options options;
    Result result;
    // The body's length as the server announced it, or -1.
    qint64 expectedBytes = -1;
    bool running = false;
    // Counts Start calls, so that a run's deferred end cannot end a later one.
    quint64 runs = 0;
};

} // namespace tickora
