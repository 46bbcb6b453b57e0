#pragma once
// How much of a feed is read at most. The byte limit bounds memory before any parsing (a file's
// size is checked before it is read, a download stops once it passes it); the item limit bounds
// what one import may add to a project.

#include <QtGlobal>

namespace tickora {

struct FeedLimits {
    // Real feeds are well under a megabyte; ten leaves room for feeds that carry whole articles.
    qint64 maxBytes = 10 * 1024 * 1024;
    int maxItems = 1000;
};

} // namespace tickora
