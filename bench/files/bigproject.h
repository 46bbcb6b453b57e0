#pragma once
// The large projects of the file measurements, written straight through the archive so that
// even projects too big to load can be made:
//   headlines: half texts with links, half images, each image with a file of its own;
//   events: one events list holding empty events.

#include "content/doc.h"
#include "content/objectevent.h"
#include "content/objectheadline.h"
#include "core/archivewriter.h"
#include "core/node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tickora {

// Writes the header and the project node; the caller writes the root's children block.
inline std::unique_ptr<Node> WriteBigProjectHeader(Doc &doc, ArchiveWriter &ar)
{
    ar.WriteString("1.10");
    ar.WriteString("68");
    ar.WriteString("");
    std::unique_ptr<Node> root = doc.CreateRoot();
    root->Serialize(ar);
    return root;
}

inline std::vector<std::uint8_t> MakeHeadlinesProject(Doc &doc, long count)
{
    ArchiveWriter ar;
    const std::unique_ptr<Node> root = WriteBigProjectHeader(doc, ar);
    ar.WriteInt(static_cast<std::int32_t>(count));
    ObjectHeadline headline(&doc, root.get());
    for (long i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        if (i % 2 == 0) {
            headline.type = ObjectHeadline::TypeText;
            headline.image.clear();
            headline.text = "Headline " + n + ": markets move as the day's news comes in";
            headline.url = "https://news.example/stories/" + n + ".html";
            headline.target = "_blank";
            headline.name = ObjectHeadline::TextLabel(headline.text);
        } else {
            headline.type = ObjectHeadline::TypeImage;
            headline.image = "images/picture" + n + ".gif";
            headline.text.clear();
            headline.url.clear();
            headline.target.clear();
            headline.name = "Image: " + headline.image;
        }
        ar.WriteInt(KindHeadline);
        headline.Serialize(ar);
        ar.WriteInt(0);
    }
    return ar.TakeBytes();
}

inline std::vector<std::uint8_t> MakeEventsProject(Doc &doc, long count)
{
    ArchiveWriter ar;
    const std::unique_ptr<Node> root = WriteBigProjectHeader(doc, ar);
    std::unique_ptr<Node> events = doc.CreateObject(root.get(), KindProjectEvents);
    ar.WriteInt(1);
    ar.WriteInt(KindProjectEvents);
    events->Serialize(ar);
    ar.WriteInt(static_cast<std::int32_t>(count));
    ObjectEvent event(&doc, events.get(), "");
    for (long i = 0; i < count; ++i) {
        ar.WriteInt(KindEvent);
        event.Serialize(ar);
        ar.WriteInt(0);
    }
    return ar.TakeBytes();
}

} // namespace tickora
