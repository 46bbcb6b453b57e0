#include "content/scriptaction.h"

#include "content/nodekinds.h"
#include "core/archive.h"
#include "core/paramemitter.h"
#include "core/pathutils.h"

namespace tickora {

// Serialize and GetScript take their field order and statement layout from the ScriptAction fields
// declared in scriptaction.h; the constructor only fixes the node kind.
ScriptAction::ScriptAction(Document *document, Node *parent)
    : ActionNode(document, parent, KindScript)
{
}

void ScriptAction::Serialize(Archive &ar)
{
    // The archive's layout is its call order, so reordering these four calls changes how a saved
    // project reads back.
    ar.String("name", name);
    ar.Int("scriptType", scriptType);
    ar.String("projectIdentifier", projectIdentifier);
    ar.String("script", script);
}

std::string ScriptAction::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // The applet reads one line; every kind of line break becomes a space.
    std::string text = ReplaceChars(script, "\r\t\n\f", ' ');
    if (text.empty())
        return {};
    // Type 0 needs a project identifier and wraps the text as a quoted-identifier ZeltaScript
    // block, type 1 wraps it as a JavaScript block, and type 2 passes the flattened text through
    // as raw statements. Any other value writes nothing. For example, script "a\nb" with type 1
    // becomes Script JavaScript {a b}; followed by a space.
    switch (scriptType) {
    case 0:
        if (projectIdentifier.empty())
            return {};
        return Word("Script", tokenize) + ' ' + Word("ZeltaScript", tokenize) + ' '
            + QuotedText(projectIdentifier) + " {" + text + "}; ";
    case 1:
        return Word("Script", tokenize) + ' ' + Word("JavaScript", tokenize) + " {" + text + "}; ";
    case 2:
        return text;
    default:
        return {};
    }
}

} // namespace tickora
