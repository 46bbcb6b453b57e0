/*
 * Saves an Internet action's address and target frame. It writes both single-quoted after the
 * Internet keyword, and an empty address writes nothing.
 */
#include "content/zelactioninternet.h"

#include "core/archive.h"

namespace tickora {

ZelActionInternet::ZelActionInternet(ZelDoc *document, ZelObject *parent)
    : ZelAction(document, parent, KindInternet)
{
}

void ZelActionInternet::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("url", url);
    ar.String("target", target);
}

std::string ZelActionInternet::GetScript(const std::string &, const std::string &, bool tokenize)
{
    if (url.empty())
        return {};
    return Word("Internet", tokenize) + " '" + url + "' '"
        + (target.empty() ? std::string("_self") : target) + "'; ";
}

} // namespace tickora
