/*
 * Serves canned HTTP answers on a loopback port chosen by the system. Each connection is answered
 * with the Route registered for its request path, or with a plain 404 text when there is none.
 * OnConnection gathers a socket's bytes until the blank line that ends the request headers, takes
 * the path from the request line and calls Answer once. Answer writes the status line and headers,
 * then the body in the way the Route's mode asks. It adds every body byte it writes to the count
 * for that path in sent, which BodyBytesSent reports.
 */
#include "localhttpserver.h"

#include <QTcpSocket>
#include <QTimer>

namespace tickora::feedstest {

namespace {

// Gives the text for the status line; any code not listed gets the word "Status".
QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer()
{
    // Port 0 lets the system pick a free port, and Url reads it back through serverPort.
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, &LocalHttpServer::OnConnection);
}

QUrl LocalHttpServer::Url(const QByteArray &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())
                + QString::fromLatin1(path));
}

void LocalHttpServer::OnConnection()
{
    // One newConnection signal may stand for several clients, so the loop takes every pending one.
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        // Parenting the socket to the server ties its life to the server's.
        socket->setParent(this);
        struct Request {
            QByteArray bytes;
            bool answered = false;
        };
        // The request lives on the heap because the readyRead lambda outlives this loop. The
        // socket's destroyed signal frees it.
        auto *request = new Request;
        connect(socket, &QObject::destroyed, [request] { delete request; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->bytes += socket->readAll();
            // Nothing happens until CR LF CR LF arrives. After that, answered stops further data
            // on the same socket from producing a second answer.
            if (request->answered || !request->bytes.contains("\r\n\r\n"))
                return;
            request->answered = true;
            // The request line "GET /path HTTP/1.1" is split on spaces and its second word is the
            // route key, query included. Fewer than two words fall back to "/".
            const QByteArray line = request->bytes.left(request->bytes.indexOf("\r\n"));
            const QList<QByteArray> words = line.split(' ');
            Answer(socket, words.size() >= 2 ? words[1] : QByteArray("/"));
        });
    }
}

void LocalHttpServer::Answer(QTcpSocket *socket, const QByteArray &path)
{
    const auto found = routes.constFind(path);
    const Route route = found != routes.constEnd()
        ? *found
        : Route{Mode::Whole, 404, "text/plain", "no such path", {}, 0};
    // A silent route writes nothing and leaves the socket open, so the client has to give up by
    // itself.
    if (route.mode == Mode::Silent)
        return;

    // Every answer announces Connection: close. route.headers is pasted in raw, so each of its
    // lines must end in CR LF.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' '
        + ReasonPhrase(route.status) + "\r\nContent-Type: " + route.contentType + "\r\n"
        + route.headers + "Connection: close\r\n";
    // An endless answer has no length, so its end shows only when the socket closes. For
    // PartThenSilent the announced length exceeds what is sent: body 100 and extraBytes 50
    // announce 150 but send 100.
    if (route.mode != Mode::Endless)
        head += "Content-Length: " + QByteArray::number(route.body.size() + route.extraBytes)
            + "\r\n";
    socket->write(head + "\r\n");

    switch (route.mode) {
    case Mode::Whole:
    case Mode::PartThenSilent:
        socket->write(route.body);
        // Only body bytes are counted, never headers, and the count adds up over every connection
        // on the same path.
        sent[path] += route.body.size();
        // PartThenSilent keeps the socket open, so the client waits for bytes that never come.
        if (route.mode == Mode::Whole)
            socket->disconnectFromHost();
        break;
    case Mode::Endless: {
        // Keeps a little ahead of the client, so what was sent shows how much it took.
        const QByteArray chunk(16 * 1024, 'x');
        auto refill = [this, socket, path, chunk, limit = route.extraBytes] {
            // Writes only while fewer than two chunks are queued, so sent follows what the client
            // reads. The limit is extraBytes alone, and the count can overshoot it by less than
            // one chunk: with a limit of 20000, two chunks go out and sent reaches 32768.
            while (socket->bytesToWrite() < 2 * chunk.size() && sent[path] < limit) {
                socket->write(chunk);
                sent[path] += chunk.size();
            }
            if (sent[path] >= limit)
                socket->disconnectFromHost();
        };
        // Each bytesWritten signal runs refill again. The call just after it starts the stream.
        connect(socket, &QTcpSocket::bytesWritten, this, refill);
        refill();
        break;
    }
    case Mode::Trickle: {
        // The timer is a child of the socket, so it stops when the socket is deleted.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, this, [this, socket, path, body = route.body] {
            // sent[path] is also the position in the body, so a second connection on the same path
            // goes on from where the first stopped. When the body is done the timer keeps running
            // and the socket is never closed.
            const qint64 done = sent[path];
            if (done < body.size()) {
                socket->write(body.mid(done, 1));
                sent[path] = done + 1;
            }
        });
        timer->start(100);
        break;
    }
    case Mode::Silent:
        break;
    }
}

} // namespace tickora::feedstest
