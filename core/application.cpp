// The framework application: action kinds, keyword tables and the page protocol.
#include "core/application.h"

#include "core/document.h"
#include "core/nodekindregistry.h"
#include "resources/ids/commandids.h"

namespace tickora {

Application::Application(Platform &platform, SettingsStore &settings)
    : platform(platform), settings(settings)
{
}

Application::~Application() = default;

bool Application::InitInstance()
{
    // The order is the order the Actions dialog offers them in: the order of registration.
    for (const NodeKind &kind : NodeKindRegistry::Global().Kinds()) {
        if (kind.action)
            RegisterActionKind(kind.name, kind.code, kind.bitmapId);
    }
    BuildTokenTable();
    return true;
}

void Application::RegisterActionKind(const std::string &name, std::int32_t code,
                                     std::int32_t bitmapId)
{
    actionKinds.push_back(ActionKind{name, code, bitmapId});
}

void Application::BuildTokenTable()
{
    keywords.AddScriptWords();
}

bool Application::CommitPages()
{
    // Pages clear `pagesValid` when they refuse; with no page open nothing can refuse.
    pagesValid = true;
    if (document)
        document->UpdateAllViews(HINT_COMMIT);
    return pagesValid;
}

void Application::RefreshPages()
{
    if (document)
        document->UpdateAllViews(HINT_REFRESH);
}

} // namespace tickora
