#include "feedreader.h"

#include "feeds/feeddate.h"
#include "feeds/feedtext.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace tickora {

namespace {

const QString kRdfNs = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString kRss10Ns = QStringLiteral("http://purl.org/rss/1.0/");
const QString kRss090Ns = QStringLiteral("http://my.netscape.com/rdf/simple/0.9/");
const QString kAtomNs = QStringLiteral("http://www.w3.org/2005/Atom");
const QString kDublinCoreNs = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kContentNs = QStringLiteral("http://purl.org/rss/1.0/modules/content/");
const QString kXmlNs = QStringLiteral("http://www.w3.org/XML/1998/namespace");

QString TooManyItemsMessage(int maxItems)
{
    return QStringLiteral("The feed has more than %1 items.").arg(maxItems);
}

QString IncompleteMessage()
{
    return QStringLiteral("The feed ends before it is complete.");
}

QString EncodingMessage(const QString &encoding)
{
    return QStringLiteral("The feed's text is not in the encoding it declares (%1).").arg(encoding);
}

// A link as a headline may carry it: resolved against the base, and only http or https once
// absolute. A javascript: or data: address in a hostile feed would otherwise run in the page
// that shows the headline.
QString LinkFrom(const QString &written, const QUrl &base)
{
    const QString trimmed = written.trimmed();
    if (trimmed.isEmpty())
        return {};
    QUrl url(trimmed, QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    if (!base.isEmpty())
        url = base.resolved(url);
    if (url.isRelative())
        return url.toString(QUrl::FullyEncoded);
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return {};
    return url.toString(QUrl::FullyEncoded);
}

// Kinds of text in a feed element: what reduces it to a plain line.
enum class TextKind { Plain, Html };

QString OneLine(const QString &text, TextKind kind)
{
    return kind == TextKind::Html ? FeedText::FromHtml(text) : FeedText::FromPlain(text);
}

// One XML feed read with QXmlStreamReader: recursive descent over the few elements that matter,
// everything else skipped whole. xml:base is passed down as each element is entered, so every
// link is resolved against the base in force where it is written.
class XmlFeedParser
{
public:
    XmlFeedParser(const QByteArray &bytes, const FeedLimits &limits)
        : bytes(bytes), reader(bytes), limits(limits)
    {
    }

    FeedReader::Result Parse(const QUrl &address)
    {
        FeedReader::Result result;
        while (!reader.atEnd() && !reader.isStartElement())
            reader.readNext();
        if (!reader.isStartElement()) {
            result.error = reader.hasError()
                    && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError
                ? ErrorMessage()
                : FeedReader::NotAFeedMessage();
            return result;
        }

        // The root decides the format, before anything later in the file can fail: an HTML
        // page is "not a feed" rather than damaged XML.
        const QUrl base = BaseOf(address);
        const QStringView ns = reader.namespaceUri();
        const QStringView name = reader.name();
        if (ns.isEmpty() && name == u"rss") {
            feed.format = Feed::Format::Rss;
            ParseRssRoot(base);
        } else if (ns == kRdfNs && name == u"RDF") {
            feed.format = Feed::Format::RssRdf;
            ParseRssRoot(base);
        } else if (ns == kAtomNs && name == u"feed") {
            feed.format = Feed::Format::Atom;
            ParseAtomFeed(base);
        } else {
            result.error = FeedReader::NotAFeedMessage();
            return result;
        }
        // Whatever follows the root must still be well-formed: a feed cut short after its last
        // item is incomplete, not complete.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError()) {
            result.error = ErrorMessage();
            return result;
        }
        result.feed = std::move(feed);
        return result;
    }

private:
    QString ErrorMessage() const
    {
        switch (reader.error()) {
        case QXmlStreamReader::CustomError:
            return reader.errorString();
        case QXmlStreamReader::PrematureEndOfDocumentError:
            return IncompleteMessage();
        default:
            break;
        }
        // QXmlStreamReader rejects bytes that are not in the declared encoding; tell that apart
        // from broken markup, as the fix (saving the file in another encoding) is different.
        QString encoding = reader.documentEncoding().toString();
        if (encoding.isEmpty()) {
            const auto detected = QStringConverter::encodingForData(bytes, '<');
            encoding = QString::fromLatin1(
                QStringConverter::nameForEncoding(detected.value_or(QStringConverter::Utf8)));
        }
        QStringDecoder decoder(encoding.toLatin1().constData());
        if (decoder.isValid()) {
            const QString decoded = decoder.decode(bytes);
            if (decoder.hasError())
                return EncodingMessage(encoding);
        }
        return QStringLiteral("The feed is damaged at line %1, column %2: %3")
            .arg(reader.lineNumber())
            .arg(reader.columnNumber())
            .arg(reader.errorString());
    }

    bool Is(const QString &ns, QStringView name) const
    {
        return reader.namespaceUri() == ns && reader.name() == name;
    }

    // RSS elements are in no namespace (0.9x, 2.0) or in RSS 1.0's or 0.90's.
    bool IsRss(QStringView name) const
    {
        const QStringView ns = reader.namespaceUri();
        return reader.name() == name && (ns.isEmpty() || ns == kRss10Ns || ns == kRss090Ns);
    }

    QUrl BaseOf(const QUrl &parentBase) const
    {
        const QStringView written = reader.attributes().value(kXmlNs, QStringLiteral("base"));
        if (written.isEmpty())
            return parentBase;
        const QUrl own(written.trimmed().toString(), QUrl::TolerantMode);
        return parentBase.isEmpty() ? own : parentBase.resolved(own);
    }

    // The text of the current element and all it contains, the reader left on its end. A block
    // element inside (Atom's xhtml, or markup a feed forgot to escape) separates words, and an
    // entity the reader could not resolve (declared in an external DTD, as RSS 0.91 feeds do)
    // is decoded as HTML names it.
    QString ReadText()
    {
        QString text;
        int depth = 1;
        while (depth > 0 && !reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::Characters:
                text += reader.text();
                break;
            case QXmlStreamReader::EntityReference: {
                const QString name = reader.name().toString();
                const QString decoded = FeedText::NamedEntity(name);
                text += decoded.isEmpty() ? u'&' + name + u';' : decoded;
                break;
            }
            case QXmlStreamReader::StartElement:
                ++depth;
                if (FeedText::IsBlockElement(reader.name().toString().toLower()))
                    text += u' ';
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                if (depth > 0 && FeedText::IsBlockElement(reader.name().toString().toLower()))
                    text += u' ';
                break;
            default:
                break;
            }
        }
        return text;
    }

    bool ItemLimitReached()
    {
        if (feed.items.size() < limits.maxItems)
            return false;
        reader.raiseError(TooManyItemsMessage(limits.maxItems));
        return true;
    }

    void ParseRssRoot(const QUrl &base)
    {
        while (reader.readNextStartElement()) {
            if (IsRss(u"channel")) {
                ParseRssChannel(BaseOf(base));
            } else if (IsRss(u"item")) {
                // RSS 1.0 puts its items beside the channel, not in it.
                if (ItemLimitReached())
                    return;
                ParseRssItem(BaseOf(base));
            } else {
                reader.skipCurrentElement();
            }
        }
    }

    void ParseRssChannel(const QUrl &base)
    {
        while (reader.readNextStartElement()) {
            if (IsRss(u"title")) {
                feed.title = FeedText::FromHtml(ReadText());
            } else if (IsRss(u"link")) {
                const QUrl linkBase = BaseOf(base);
                feed.link = LinkFrom(ReadText(), linkBase);
            } else if (IsRss(u"item")) {
                if (ItemLimitReached())
                    return;
                ParseRssItem(BaseOf(base));
            } else {
                reader.skipCurrentElement();
            }
        }
    }

    void ParseRssItem(const QUrl &base)
    {
        FeedItem item;
        item.id = reader.attributes().value(kRdfNs, QStringLiteral("about")).toString().trimmed();
        QString link;
        QString guidLink;
        QString description;
        QString content;
        QDateTime dublinCoreDate;
        while (reader.readNextStartElement()) {
            const QUrl elementBase = BaseOf(base);
            if (IsRss(u"title")) {
                // RSS never said whether a title is text or HTML; feeds write both, and treating
                // it as HTML is what readers do.
                item.title = FeedText::FromHtml(ReadText());
            } else if (IsRss(u"link")) {
                link = LinkFrom(ReadText(), elementBase);
            } else if (IsRss(u"description")) {
                description = ReadText();
            } else if (IsRss(u"guid")) {
                const bool permaLink =
                    reader.attributes().value(QStringLiteral("isPermaLink")).trimmed() != u"false";
                const QString guid = ReadText().trimmed();
                item.id = guid;
                if (permaLink)
                    guidLink = LinkFrom(guid, elementBase);
            } else if (IsRss(u"pubDate")) {
                item.published = FeedDate::FromRfc822(ReadText());
            } else if (Is(kDublinCoreNs, u"date")) {
                dublinCoreDate = FeedDate::FromIso8601(ReadText());
            } else if (Is(kContentNs, u"encoded")) {
                content = ReadText();
            } else {
                reader.skipCurrentElement();
            }
        }
        // A guid that is a permalink is the item's address when the feed gives no <link>, as
        // some blog platforms do.
        item.link = link.isEmpty() ? guidLink : link;
        item.summary = FeedText::FromHtml(description.trimmed().isEmpty() ? content : description);
        if (!item.published.isValid())
            item.published = dublinCoreDate;
        if (!reader.hasError())
            feed.items.append(std::move(item));
    }

    // An Atom text construct: its type says whether it is text, escaped HTML or inline XHTML
    // (whose markup ReadText has already reduced to text).
    QString ReadAtomText()
    {
        const QStringView type = reader.attributes().value(QStringLiteral("type"));
        const TextKind kind = type == u"html" || type == u"text/html" ? TextKind::Html
                                                                      : TextKind::Plain;
        return OneLine(ReadText(), kind);
    }

    // Rank of an Atom <link> as the address of what it belongs to: the alternate (rel absent or
    // "alternate") HTML page first, another alternate next, other relations never.
    int AtomLinkRank() const
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringView rel = attributes.value(QStringLiteral("rel")).trimmed();
        if (!rel.isEmpty() && rel != u"alternate"
            && rel != u"http://www.iana.org/assignments/relation/alternate")
            return 0;
        const QStringView type = attributes.value(QStringLiteral("type"));
        return type.isEmpty() || type.contains(u"html") ? 2 : 1;
    }

    // Reads an Atom <link>, keeping it in `link` if it ranks above what `rank` holds.
    void ReadAtomLink(const QUrl &base, QString &link, int &rank)
    {
        const int ownRank = AtomLinkRank();
        const QString href = reader.attributes().value(QStringLiteral("href")).toString();
        const QUrl linkBase = BaseOf(base);
        reader.skipCurrentElement();
        if (ownRank > rank) {
            const QString resolved = LinkFrom(href, linkBase);
            if (!resolved.isEmpty()) {
                link = resolved;
                rank = ownRank;
            }
        }
    }

    void ParseAtomFeed(const QUrl &base)
    {
        int linkRank = 0;
        while (reader.readNextStartElement()) {
            if (Is(kAtomNs, u"title")) {
                feed.title = ReadAtomText();
            } else if (Is(kAtomNs, u"link")) {
                ReadAtomLink(base, feed.link, linkRank);
            } else if (Is(kAtomNs, u"entry")) {
                if (ItemLimitReached())
                    return;
                ParseAtomEntry(BaseOf(base));
            } else {
                reader.skipCurrentElement();
            }
        }
    }

    void ParseAtomEntry(const QUrl &base)
    {
        FeedItem item;
        int linkRank = 0;
        QString summary;
        QString content;
        while (reader.readNextStartElement()) {
            if (Is(kAtomNs, u"title")) {
                item.title = ReadAtomText();
            } else if (Is(kAtomNs, u"link")) {
                ReadAtomLink(base, item.link, linkRank);
            } else if (Is(kAtomNs, u"id")) {
                item.id = ReadText().trimmed();
            } else if (Is(kAtomNs, u"published")) {
                item.published = FeedDate::FromIso8601(ReadText());
            } else if (Is(kAtomNs, u"updated")) {
                item.updated = FeedDate::FromIso8601(ReadText());
            } else if (Is(kAtomNs, u"summary")) {
                summary = ReadAtomText();
            } else if (Is(kAtomNs, u"content")) {
                // Content given by reference (src) has no text to show.
                content = reader.attributes().hasAttribute(QStringLiteral("src"))
                    ? (reader.skipCurrentElement(), QString())
                    : ReadAtomText();
            } else {
                reader.skipCurrentElement();
            }
        }
        item.summary = summary.isEmpty() ? content : summary;
        if (!reader.hasError())
            feed.items.append(std::move(item));
    }

    const QByteArray &bytes;
    QXmlStreamReader reader;
    const FeedLimits &limits;
    Feed feed;
};

QString StringMember(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

FeedReader::Result ParseJsonFeed(const QByteArray &bytes, const QUrl &address,
                                 const FeedLimits &limits)
{
    FeedReader::Result result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    switch (parseError.error) {
    case QJsonParseError::NoError:
        break;
    case QJsonParseError::IllegalUTF8String:
        result.error = EncodingMessage(QStringLiteral("UTF-8"));
        return result;
    default:
        // An error at the very end is a file cut short; anywhere else the text is wrong.
        if (parseError.offset >= bytes.trimmed().size()) {
            result.error = IncompleteMessage();
        } else {
            result.error = QStringLiteral("The feed is damaged at byte %1: %2")
                               .arg(parseError.offset)
                               .arg(parseError.errorString());
        }
        return result;
    }

    const QJsonObject root = document.object();
    const QString version = StringMember(root, "version");
    const QJsonValue items = root.value(QLatin1String("items"));
    if (!document.isObject()
        || !(version.startsWith(u"https://jsonfeed.org/version/")
             || version.startsWith(u"http://jsonfeed.org/version/"))
        || !(items.isArray() || items.isUndefined())) {
        result.error = FeedReader::NotAFeedMessage();
        return result;
    }
    const QJsonArray array = items.toArray();
    if (array.size() > limits.maxItems) {
        result.error = TooManyItemsMessage(limits.maxItems);
        return result;
    }

    Feed &feed = result.feed;
    feed.format = Feed::Format::JsonFeed;
    feed.title = FeedText::FromPlain(StringMember(root, "title"));
    feed.link = LinkFrom(StringMember(root, "home_page_url"), address);
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        FeedItem item;
        item.title = FeedText::FromPlain(StringMember(object, "title"));
        item.link = LinkFrom(StringMember(object, "url"), address);
        if (item.link.isEmpty())
            item.link = LinkFrom(StringMember(object, "external_url"), address);
        if (const QString summary = StringMember(object, "summary"); !summary.isEmpty())
            item.summary = FeedText::FromPlain(summary);
        else if (const QString text = StringMember(object, "content_text"); !text.isEmpty())
            item.summary = FeedText::FromPlain(text);
        else
            item.summary = FeedText::FromHtml(StringMember(object, "content_html"));
        item.published = FeedDate::FromIso8601(StringMember(object, "date_published"));
        item.updated = FeedDate::FromIso8601(StringMember(object, "date_modified"));
        // Version 1.0 feeds were allowed a number here.
        const QJsonValue id = object.value(QLatin1String("id"));
        item.id = id.isDouble() ? QString::number(id.toDouble(), 'g', 17) : id.toString();
        feed.items.append(std::move(item));
    }
    return result;
}

enum class Syntax { Xml, Json, Neither };

Syntax SyntaxOf(const QByteArray &bytes)
{
    // A byte order mark of UTF-16 or UTF-32 (or their '<' without one) means XML in that form;
    // QXmlStreamReader reads it.
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith('\0'))
        return Syntax::Xml;
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size()
           && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    if (i < bytes.size() && bytes[i] == '<')
        return Syntax::Xml;
    if (i < bytes.size() && bytes[i] == '{')
        return Syntax::Json;
    return Syntax::Neither;
}

} // namespace

FeedReader::FeedReader(FeedLimits limits) : limits(limits) {}

QString FeedReader::TooLargeMessage(qint64 maxBytes)
{
    const qint64 megabyte = 1024 * 1024;
    const QString size = maxBytes >= megabyte && maxBytes % megabyte == 0
        ? QStringLiteral("%1 MB").arg(maxBytes / megabyte)
        : maxBytes >= 1024 && maxBytes % 1024 == 0 ? QStringLiteral("%1 KB").arg(maxBytes / 1024)
                                                   : QStringLiteral("%1 bytes").arg(maxBytes);
    return QStringLiteral("The feed is larger than %1 and is not read.").arg(size);
}

QString FeedReader::NotAFeedMessage()
{
    return QStringLiteral("The file is not a feed (RSS, Atom or JSON Feed).");
}

FeedReader::Result FeedReader::Read(const QByteArray &bytes, const QUrl &address) const
{
    if (bytes.size() > limits.maxBytes)
        return {Feed(), TooLargeMessage(limits.maxBytes)};
    switch (SyntaxOf(bytes)) {
    case Syntax::Xml:
        return XmlFeedParser(bytes, limits).Parse(address);
    case Syntax::Json:
        return ParseJsonFeed(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes, address,
                             limits);
    case Syntax::Neither:
        break;
    }
    return {Feed(), NotAFeedMessage()};
}

FeedReader::Result FeedReader::ReadFile(const QString &path, const QUrl &address) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Feed(), QStringLiteral("The file could not be read: %1").arg(file.errorString())};
    if (!file.isSequential() && file.size() > limits.maxBytes)
        return {Feed(), TooLargeMessage(limits.maxBytes)};
    return ReadDevice(file, address);
}

FeedReader::Result FeedReader::ReadDevice(QIODevice &device, const QUrl &address) const
{
    QByteArray bytes;
    const qint64 chunk = 64 * 1024;
    for (;;) {
        const QByteArray piece = device.read(chunk);
        if (piece.isEmpty())
            break;
        bytes += piece;
        if (bytes.size() > limits.maxBytes)
            return {Feed(), TooLargeMessage(limits.maxBytes)};
    }
    return Read(bytes, address);
}

} // namespace tickora
