// An event's statement: its actions' statements wrapped in a block. Standard events are
// assigned as variables of the applet; other events are written as handlers under their name.
#include "content/objectevent.h"

#include "content/application.h"
#include "content/document.h"
#include "core/keywordtable.h"

namespace tickora {

std::string ObjectEvent::GetScript(const std::string &childrenText, const std::string &inherited,
                                   bool tokenize)
{
    const std::string body = inherited + childrenText;
    if (body.empty())
        return {};
    KeywordTable &words = GetDocument()->App().Keywords();
    const std::string block = '{' + body + '}';
    if (standardEvent)
        return words.Tokenize("Set", tokenize) + ' ' + name + '=' + block;
    return words.Tokenize(name, tokenize) + ' ' + block + ' ';
}

} // namespace tickora
