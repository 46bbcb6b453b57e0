// An event's statement: its actions' statements wrapped in a block. Standard events are
// assigned as variables of the applet; other events are written as handlers under their name.
#include "content/zelobjectevent.h"

#include "core/zelapp.h"
#include "core/zeldoc.h"

namespace tickora {

std::string ZelObjectEvent::GetScript(const std::string &childrenText, const std::string &inherited,
                                      bool tokenize)
{
    const std::string body = inherited + childrenText;
    if (body.empty())
        return {};
    ZelApp &app = Document()->App();
    const std::string block = '{' + body + '}';
    if (standardEvent)
        return app.Tokenize("Set", tokenize) + ' ' + name + '=' + block;
    return app.Tokenize(name, tokenize) + ' ' + block + ' ';
}

} // namespace tickora
