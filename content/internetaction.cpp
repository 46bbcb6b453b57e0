/*
 * Archives the Internet action's name, address and frame, and writes its statement: the keyword,
 * the quoted address, then the quoted frame.
 */
#include "content/internetaction.h"

#include "content/nodekinds.h"
#include "core/archive.h"
#include "core/paramemitter.h"

namespace tickora {

InternetAction::InternetAction(Document *document, Node *parent)
    : ActionNode(document, parent, KindInternet)
{
}

void InternetAction::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("url", url);
    ar.String("target", target);
}

std::string InternetAction::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // Without an address no statement is written; an empty target falls back to "_self".
    if (url.empty())
        return {};
    return Word("Internet", tokenize) + ' ' + QuotedText(url) + ' '
        + QuotedText(target.empty() ? std::string("_self") : target) + "; ";
}

} // namespace tickora
