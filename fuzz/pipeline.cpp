// libFuzzer target: the whole way a project file goes through the command-line tool and the
// designer, on bytes from anywhere: the header check that runs before a file is read whole, the
// node-by-node reading of --dump, loading (with its node budget), saving through the file
// writer, loading the saved file again, and generating the page, the preview and the input
// file. Each step must agree with the others, and every generated parameter must stay one whole
// element whatever texts the project holds.
#include "app/cli/projectjson.h"
#include "content/document.h"
#include "content/headlesssession.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace tickora;

struct Session;
Session &TheSession();

struct Session : HeadlessSession {
    Session()
    {
        platform.programFolder = "/nonexistent-tickora-fuzz/";
        char pattern[] = "/tmp/tickora-fuzz-XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        folder = pattern;
        savePath = folder + "/project.tkr";
        std::atexit([] {
            ::unlink(TheSession().savePath.c_str());
            ::rmdir(TheSession().folder.c_str());
        });
    }
    std::string folder;
    std::string savePath;
};

Session &TheSession()
{
    static Session *session = new Session; // lives for the whole run
    return *session;
}

// Every element of a page is whole, whatever the texts typed into it: the page is read as a
// browser reads its tags (a '>' inside a quoted value does not end one, a line break is no
// boundary), every tag closes, the APPLET and SCRIPT tags hold one quoted value at most, and a
// PARAM element is NAME, then VALUE with its value in one pair of quotes or unquoted, and
// nothing after it.
void CheckParameters(const std::string &page)
{
    std::size_t at = 0;
    while ((at = page.find('<', at)) != std::string::npos) {
        if (page.compare(at, 4, "<!--") == 0) {
            at = page.find("-->", at);
            if (at == std::string::npos)
                std::abort();
            continue;
        }
        // The tag runs to the first '>' outside quotes.
        std::size_t end = at + 1;
        bool quoted = false;
        for (; end < page.size() && (quoted || page[end] != '>'); ++end) {
            if (page[end] == '"')
                quoted = !quoted;
        }
        if (end >= page.size())
            std::abort(); // a tag that never closes
        const std::string tag = page.substr(at, end + 1 - at);
        at = end + 1;
        // The applet's and the script's one typed value, the code base, is one quoted value.
        if ((tag.rfind("<APPLET ", 0) == 0 || tag.rfind("<SCRIPT ", 0) == 0)
            && std::count(tag.begin(), tag.end(), '"') > 2)
            std::abort();
        if (tag.rfind("<PARAM ", 0) != 0)
            continue;
        const std::size_t value = tag.find(" VALUE=");
        if (tag.rfind("<PARAM NAME=", 0) != 0 || value == std::string::npos)
            std::abort();
        const std::string name = tag.substr(12, value - 12);
        if (name.find_first_of("\" =") != std::string::npos)
            std::abort();
        const std::string rest = tag.substr(value + 7, tag.size() - value - 8);
        const auto quotes = std::count(rest.begin(), rest.end(), '"');
        if (!rest.empty() && rest[0] == '"' ? quotes != 2 || rest.back() != '"' : quotes != 0)
            std::abort(); // a text ended the value
    }
}

void Generate(Document &doc)
{
    CheckParameters(doc.WritePage(0));
    CheckParameters(doc.WritePage(1));
    CheckParameters(doc.WritePage(2));
    doc.BuildParameters(1, std::string());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Session &s = TheSession();
    const std::vector<std::uint8_t> bytes(data, data + size);
    s.platform.messages.clear();
    Document &doc = *s.doc;

    std::string error;
    const std::vector<std::uint8_t> head(bytes.begin(),
                                         bytes.begin() + std::min<std::size_t>(size, 64));
    const bool headerPasses = Document::CheckHeader(head, size, &error);

    // --dump: checked whole first, then written node by node.
    bool oldLayout = false;
    std::ostringstream text;
    ProjectJson json(text);
    const bool visits = doc.VisitFile(bytes, nullptr, &error, oldLayout);
    if (visits) {
        if (!doc.VisitFile(bytes, &json, &error, oldLayout) || !json.Finish())
            std::abort(); // the second walk disagrees with the first
        if (!nlohmann::json::accept(text.str()))
            std::abort(); // the dump is no JSON
    }

    error.clear();
    const bool loads = doc.LoadFromBytes(bytes, &error);
    if (!loads && error.empty())
        std::abort(); // a failure must say why
    if (loads && !headerPasses)
        std::abort(); // the header check refused a file that loads
    if (visits && !loads)
        std::abort(); // --dump printed a file that does not open
    if (!loads)
        return 0;

    Generate(doc);
    const std::vector<std::uint8_t> saved = doc.SaveToBytes();
    if (!doc.OnSaveDocument(s.savePath, &error))
        std::abort(); // a project that loaded cannot be saved
    std::vector<std::uint8_t> reread;
    if (!Document::ReadProjectFile(s.savePath, reread, &error) || reread != saved)
        std::abort(); // the file on disk is not what the document holds
    if (!doc.LoadFromBytes(reread, &error))
        std::abort(); // the document wrote a file it cannot read
    if (doc.SaveToBytes() != saved)
        std::abort(); // a second save differs from the first
    Generate(doc);
    return 0;
}
