#pragma once
// Reads a feed (RSS 0.9x/2.0, RSS 1.0 RDF, Atom 1.0, JSON Feed 1.x) from bytes, a file or a
// device into a Feed, or says in one sentence why it cannot. Nothing is kept from a feed that
// fails: the caller gets either the whole feed or the message.
//
// XML goes through QXmlStreamReader (it decodes the declared encoding, rejects bytes that are not
// in it, and refuses runaway entity expansion); JSON through QJsonDocument.

#include "feeds/feed.h"
#include "feeds/feedlimits.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class QIODevice;

namespace tickora {

class FeedReader
{
public:
    struct Result {
        Feed feed;
        // Empty when the feed was read; otherwise one sentence for the user.
        QString error;
        bool Ok() const { return error.isEmpty(); }
    };

    explicit FeedReader(FeedLimits limits = {});

    // `address` is where the feed came from (its http or https address, after redirects): the
    // base relative links are resolved against. It may be empty for a local file; relative
    // links then stay relative unless the feed's own xml:base makes them absolute.
    Result Read(const QByteArray &bytes, const QUrl &address = {}) const;
    // The file's size is checked against the limit before a byte is read.
    Result ReadFile(const QString &path, const QUrl &address = {}) const;
    // For a stream (standard input): read in pieces and refused as soon as it passes the limit.
    Result ReadDevice(QIODevice &device, const QUrl &address = {}) const;

    // The message for a feed over the byte limit, shared with the download that stops there.
    static QString TooLargeMessage(qint64 maxBytes);
    static QString NotAFeedMessage();

private:
    FeedLimits limits;
};

} // namespace tickora
