// Writes large project files for bench/files.sh:
//   tickora_make_big_project headlines OUT.tkr N   N headlines: half texts with links, half
//                                                  images, each with a file of its own
//   tickora_make_big_project events OUT.tkr N      one events list holding N empty events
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
    if (argc != 4
        || (std::strcmp(argv[1], "headlines") != 0 && std::strcmp(argv[1], "events") != 0)) {
        std::fprintf(stderr, "usage: %s headlines|events OUT.tkr N\n", argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[3], nullptr, 10);
    HeadlessSession session;
    const std::vector<std::uint8_t> bytes = std::strcmp(argv[1], "headlines") == 0
        ? MakeHeadlinesProject(*session.doc, count)
        : MakeEventsProject(*session.doc, count);
    std::string error;
    if (!ReplaceFile(argv[2], bytes.data(), bytes.size(), error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
