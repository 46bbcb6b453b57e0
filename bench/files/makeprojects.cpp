// Writes large project files for bench/files.sh, straight through the archive so that even
// projects too big to load can be made:
//   tickora_make_big_project headlines OUT.tkr N   N headlines: half texts with links, half
//                                                  images, each with a file of its own
//   tickora_make_big_project events OUT.tkr N      one events list holding N empty events
#include "content/headlesssession.h"
#include "content/objectheadline.h"
#include "content/zelobjectevent.h"
#include "core/archivewriter.h"
#include "core/replacefile.h"
#include "core/zelobject.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using namespace tickora;

int main(int argc, char **argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "headlines") && std::strcmp(argv[1], "events"))) {
        std::fprintf(stderr, "usage: %s headlines|events OUT.tkr N\n", argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[3], nullptr, 10);
    HeadlessSession session;
    Doc &doc = *session.doc;
    ArchiveWriter ar;
    ar.WriteString("1.10");
    ar.WriteString("68");
    ar.WriteString("");
    std::unique_ptr<ZelObject> root = doc.CreateRoot();
    root->Serialize(ar);
    if (std::strcmp(argv[1], "headlines") == 0) {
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
    } else {
        std::unique_ptr<ZelObject> events = doc.CreateObject(root.get(), KindProjectEvents);
        ar.WriteInt(1);
        ar.WriteInt(KindProjectEvents);
        events->Serialize(ar);
        ar.WriteInt(static_cast<std::int32_t>(count));
        ZelObjectEvent event(&doc, events.get(), "");
        for (long i = 0; i < count; ++i) {
            ar.WriteInt(KindEvent);
            event.Serialize(ar);
            ar.WriteInt(0);
        }
    }
    std::string error;
    if (!ReplaceFile(argv[2], ar.Bytes().data(), ar.Bytes().size(), error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
