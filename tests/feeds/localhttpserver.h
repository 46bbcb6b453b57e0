#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the download tests, on the test's own event loop: each
// path answers in one of the ways a real server can (whole, redirected, refused, silent, cut off,
// endless, slow), so that no test needs the outside network.

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace tickora::feedstest {

class LocalHttpServer : public QObject
{
public:
    enum class Mode {
        // Headers and the whole body.
        Whole,
        // Reads the request and never answers.
        Silent,
        // Headers announcing `body` plus `extraBytes` more, then `body` alone, then nothing.
        PartThenSilent,
        // Headers without a length, then `extraBytes` of body as fast as the client takes them.
        Endless,
        // Headers and `body`, one byte every 100 ms.
        Trickle,
    };

    struct Route {
        Mode mode = Mode::Whole;
        int status = 200;
        QByteArray contentType = "application/rss+xml; charset=UTF-8";
        QByteArray body;
        // Extra header lines, each ending in CR LF.
        QByteArray headers;
        qint64 extraBytes = 0;
    };

    LocalHttpServer();

    void Add(const QByteArray &path, const Route &route) { routes.insert(path, route); }
    QUrl Url(const QByteArray &path) const;
    // Body bytes written to clients on `path` so far.
    qint64 BodyBytesSent(const QByteArray &path) const { return sent.value(path); }

private:
    void OnConnection();
    void Answer(QTcpSocket *socket, const QByteArray &path);

    QTcpServer server;
    QHash<QByteArray, Route> routes;
    QHash<QByteArray, qint64> sent;
};

} // namespace tickora::feedstest
