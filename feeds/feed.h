#pragma once
// A feed as read: its own title and address and its items in the order the feed lists them
// (feeds list the newest first, and a ticker shows them as the site chose).

#include "feeds/feeditem.h"

#include <QList>
#include <QString>

namespace tickora {

struct Feed {
    enum class Format { Rss, RssRdf, Atom, JsonFeed };

    Format format = Format::Rss;
    // One line of plain text, possibly empty.
    QString title;
    // The site's own page (RSS channel link, Atom alternate link, JSON home_page_url), under the
    // same rules as an item's link.
    QString link;
    QList<FeedItem> items;
};

} // namespace tickora
