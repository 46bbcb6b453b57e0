/*
 * Registers nine page classes with the Properties window, each under its own ViewClass value.
 * Register pairs a view class with a factory that builds a page from the PageContext it is handed.
 */
#include "workspace/pages/actions/actionpages.h"

#include "workspace/pages/actions/zelviewassign.h"
#include "workspace/pages/actions/zelviewaudio.h"
#include "workspace/pages/actions/zelviewcursor.h"
#include "workspace/pages/actions/zelviewinternet.h"
#include "workspace/pages/actions/zelviewoutput.h"
#include "workspace/pages/actions/zelviewpause.h"
#include "workspace/pages/actions/zelviewread.h"
#include "workspace/pages/actions/zelviewscript.h"
#include "workspace/pages/actions/zelviewtimer.h"
#include "workspace/pages/zelwndproperties.h"

namespace tickora {

namespace {
// The lambda captures nothing and only names the type, so each Page must be constructible from a
// const PageContext & alone.
template<class Page> void Register(ViewClass viewClass)
{
    ZelWndProperties::RegisterView(
        viewClass, [](const PageContext &ctx) -> QWidget * { return new Page(ctx); });
}
} // namespace

void RegisterActionPages()
{
    Register<ZelViewAssign>(ViewClass::ZelViewAssign);
    Register<ZelViewScript>(ViewClass::ZelViewScript);
    Register<ZelViewTimer>(ViewClass::ZelViewTimer);
    Register<ZelViewRead>(ViewClass::ZelViewRead);
    Register<ZelViewPause>(ViewClass::ZelViewPause);
    Register<ZelViewInternet>(ViewClass::ZelViewInternet);
    Register<ZelViewOutput>(ViewClass::ZelViewOutput);
    Register<ZelViewCursor>(ViewClass::ZelViewCursor);
    Register<ZelViewAudio>(ViewClass::ZelViewAudio);
}

} // namespace tickora
