#pragma once
// The large projects of the file measurements, written straight through the archive so that
// even projects too big to load can be made:
//   headlines: half texts with links, half images, each image with a file of its own;
//   events: one events list holding empty events;
//   huge texts: one headline with one text of many megabytes.

#include "content/document.h"
#include "content/nodekinds.h"
#include "content/objectevent.h"
#include "content/objectheadline.h"
#include "core/archivewriter.h"
#include "core/node.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tickora {

// Writes the header and the project node; the caller writes the root's children block.
inline std::unique_ptr<Node> WriteBigProjectHeader(Document &doc, ArchiveWriter &ar)
{
    ar.WriteString("1.10");
    ar.WriteString("68");
    ar.WriteString("");
    std::unique_ptr<Node> root = doc.CreateRoot();
    root->Serialize(ar);
    return root;
}

inline std::vector<std::uint8_t> MakeHeadlinesProject(Document &doc, long count)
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

// One text headline whose text is `bytes` bytes long: all double quotes ("quotes"), control
// characters 1 to 31 in turn ("control"), or text stored in the wide (UTF-16) form that is
// mostly outside ASCII ("utf16"). The file holds it once, under a short label.
inline std::vector<std::uint8_t> MakeHugeTextProject(Document &doc, const std::string &kind,
                                                     std::size_t bytes)
{
    ArchiveWriter ar;
    const std::unique_ptr<Node> root = WriteBigProjectHeader(doc, ar);
    ar.WriteInt(1);
    ObjectHeadline headline(&doc, root.get());
    headline.name = "Text: one huge text";
    // The wide form has no writer: a marker text stands in its place and is replaced below.
    const std::string marker = "\x01wide text\x01";
    if (kind == "quotes") {
        headline.text = std::string(bytes, '"');
    } else if (kind == "control") {
        std::string text(bytes, '\0');
        for (std::size_t i = 0; i < bytes; ++i)
            text[i] = static_cast<char>(1 + i % 31);
        headline.text = std::move(text);
    } else {
        headline.text = marker;
    }
    ar.WriteInt(KindHeadline);
    headline.Serialize(ar);
    ar.WriteInt(0);
    std::vector<std::uint8_t> file = ar.TakeBytes();
    if (kind != "utf16")
        return file;

    const std::u16string unit = u"Grüße aus Zürich – 日本語のニュース € ";
    const std::uint32_t units = static_cast<std::uint32_t>(bytes / 2);
    std::vector<std::uint8_t> wide = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF};
    for (int shift = 0; shift < 32; shift += 8)
        wide.push_back(static_cast<std::uint8_t>(units >> shift));
    wide.reserve(wide.size() + 2 * std::size_t(units));
    for (std::uint32_t i = 0; i < units; ++i) {
        const char16_t c = unit[i % unit.size()];
        wide.push_back(static_cast<std::uint8_t>(c & 0xFF));
        wide.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    std::vector<std::uint8_t> framed = {static_cast<std::uint8_t>(marker.size())};
    framed.insert(framed.end(), marker.begin(), marker.end());
    const auto at = std::search(file.begin(), file.end(), framed.begin(), framed.end());
    std::vector<std::uint8_t> out(file.begin(), at);
    out.insert(out.end(), wide.begin(), wide.end());
    out.insert(out.end(), at + static_cast<std::ptrdiff_t>(framed.size()), file.end());
    return out;
}

inline std::vector<std::uint8_t> MakeEventsProject(Document &doc, long count)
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
