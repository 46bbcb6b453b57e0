// The framework application: action kinds, keyword tables and the page protocol.
#include "core/zelapp.h"

#include "core/commandids.h"
#include "core/zeldoc.h"

namespace tickora {

ZelApp::ZelApp(Platform &platform, SettingsStore &settings)
    : platform(platform), settings(settings)
{
}

ZelApp::~ZelApp() = default;

bool ZelApp::InitInstance()
{
    // The order is the order the Actions dialog offers them in.
    RegisterActionKind("Audio", 2, 10300);
    RegisterActionKind("Cursor", 3, 10302);
    RegisterActionKind("Output", 4, 10303);
    RegisterActionKind("Internet", 5, 10304);
    RegisterActionKind("Pause", 6, 10305);
    RegisterActionKind("Read", 7, 10306);
    RegisterActionKind("Timer", 9, 10307);
    RegisterActionKind("Script", 10, 10308);
    RegisterActionKind("Assign", 11, 10309);
    BuildTokenTable();
    return true;
}

void ZelApp::RegisterActionKind(const std::string &name, std::int32_t code, std::int32_t bitmapId)
{
    actionKinds.push_back(ActionKind{name, code, bitmapId});
}

void ZelApp::BuildTokenTable()
{
    keywords.AddScriptWords();
}

bool ZelApp::CommitPages()
{
    // Pages clear `pagesValid` when they refuse; with no page open nothing can refuse.
    pagesValid = true;
    if (document)
        document->UpdateAllViews(HINT_COMMIT);
    return pagesValid;
}

void ZelApp::RefreshPages()
{
    if (document)
        document->UpdateAllViews(HINT_REFRESH);
}

} // namespace tickora
