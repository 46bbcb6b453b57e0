#include "content/zelactionaudio.h"

#include "core/archive.h"
#include "core/pathutils.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionAudio::ZelActionAudio(ZelDoc *document, ZelObject *parent)
    : ZelAction(document, parent, KindAudio)
{
}

void ZelActionAudio::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("file", file);
    ar.Int("mode", mode);
}

std::string ZelActionAudio::GetScript(const std::string &, const std::string &, bool tokenize)
{
    static const char *const modeWords[] = {"Play", "Loop", "Stop"};
    // A mode the editor cannot produce (a damaged file) has no word the applet would accept.
    if (file.empty() || mode < 0 || mode > 2)
        return {};
    const std::string head = Word("Audio", tokenize) + ' ' + Word(modeWords[mode], tokenize) + ' ';
    if (ClassifyPath(file) == 2)
        return head + '\'' + file + "'; ";
    return head + Number(Document()->AddAudio(file)) + "; ";
}

} // namespace tickora
