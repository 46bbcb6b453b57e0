// Writes large project files for bench/files.sh:
//   tickora_make_big_project headlines OUT.tkr N   N headlines: half texts with links, half
//                                                  images, each with a file of its own
//   tickora_make_big_project events OUT.tkr N      one events list holding N empty events
//   tickora_make_big_project quotes|control|utf16 OUT.tkr MB
//                                                  one headline with a text of MB megabytes:
//                                                  double quotes, control characters, or text
//                                                  stored as UTF-16
#include "bench/files/bigproject.h"
#include "content/headlesssession.h"
#include "core/replacefile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace tickora;

int main(int argc, char **argv)
{
    const std::string kind = argc == 4 ? argv[1] : "";
    const bool hugeText = kind == "quotes" || kind == "control" || kind == "utf16";
    if (kind != "headlines" && kind != "events" && !hugeText) {
        std::fprintf(stderr,
                     "usage: %s headlines|events OUT.tkr N\n"
                     "       %s quotes|control|utf16 OUT.tkr MB\n",
                     argv[0], argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[3], nullptr, 10);
    HeadlessSession session;
    const std::vector<std::uint8_t> bytes = kind == "headlines"
        ? MakeHeadlinesProject(*session.doc, count)
        : kind == "events"
        ? MakeEventsProject(*session.doc, count)
        : MakeHugeTextProject(*session.doc, kind, static_cast<std::size_t>(count) * 1000000);
    std::string error;
    if (!ReplaceFile(argv[2], bytes.data(), bytes.size(), error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
