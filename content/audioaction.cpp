/*
 * Stores an Audio action's file and mode and writes one Audio statement; modes 0, 1 and 2 pick
 * Play, Loop and Stop. The file goes in quoted when ClassifyPath returns 2. Otherwise the number
 * AddAudio gives back from the document stands in for it.
 */
#include "content/audioaction.h"

#include "content/document.h"
#include "content/nodekinds.h"
#include "core/archive.h"
#include "core/paramemitter.h"
#include "core/pathutils.h"

namespace tickora {

AudioAction::AudioAction(Document *document, Node *parent) : ActionNode(document, parent, KindAudio)
{
}

void AudioAction::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("file", file);
    ar.Int("mode", mode);
}

std::string AudioAction::GetScript(const std::string &, const std::string &, bool tokenize)
{
    static const char *const modeWords[] = {"Play", "Loop", "Stop"};
    // A mode the editor cannot produce (a damaged file) has no word the applet would accept.
    if (file.empty() || mode < 0 || mode > 2)
        return {};
    // Indexing modeWords is in range only because of the check above.
    const std::string head = Word("Audio", tokenize) + ' ' + Word(modeWords[mode], tokenize) + ' ';
    if (ClassifyPath(file) == 2)
        return head + QuotedText(file) + "; ";
    return head + Number(GetDocument()->AddAudio(file)) + "; ";
}

} // namespace tickora
