// libFuzzer target: project-file bytes from anywhere must load or fail cleanly, and whatever
// loads must save to bytes that load again and save identically. The same bytes are also
// pasted as clipboard data onto a headline and onto the project node.
#include "content/headlesssession.h"
#include "core/itemtree.h"
#include "core/node.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tickora;

struct Session : HeadlessSession {
    Session() { platform.programFolder = "/nonexistent-tickora-fuzz/"; }
};

Session &TheSession()
{
    static Session *session = new Session; // lives for the whole run
    return *session;
}

// Whatever the document holds must save, load back and save to the same bytes.
void CheckRoundTrip(Document &doc)
{
    const std::vector<std::uint8_t> saved = doc.SaveToBytes();
    std::string error;
    if (!doc.LoadFromBytes(saved, &error))
        std::abort(); // the document wrote a file it cannot read
    if (doc.SaveToBytes() != saved)
        std::abort(); // a second save differs from the first
}

void PasteOnto(Session &s, TreeItem *item, const std::vector<std::uint8_t> &bytes)
{
    if (!item || !item->GetNode())
        return;
    s.doc->Tree().Select(item);
    s.platform.clipboardNodeBytes = bytes;
    s.app.lastCopiedKind = item->GetNode()->typeCode;
    s.doc->OnEditPaste();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Session &s = TheSession();
    const std::vector<std::uint8_t> bytes(data, data + size);
    s.platform.messages.clear();

    std::string error;
    if (s.doc->LoadFromBytes(bytes, &error))
        CheckRoundTrip(*s.doc);
    else if (error.empty())
        std::abort(); // a failure must say why

    s.doc->OnNewDocument();
    TreeItem *root = s.doc->Tree().RootItem();
    PasteOnto(s, root ? root->FirstChild() : nullptr, bytes);
    PasteOnto(s, s.doc->Tree().RootItem(), bytes);
    CheckRoundTrip(*s.doc);
    return 0;
}
