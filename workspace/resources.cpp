/*
 * Registers the workspace resources once per process. The helper sits outside the namespace
 * because Q_INIT_RESOURCE needs that.
 */
#include "workspace/resources.h"

#include <QtGlobal>

static void RegisterWorkspaceQrc()
{
    Q_INIT_RESOURCE(workspace);
}

namespace tickora {

void InitWorkspaceResources()
{
    static const bool done = [] {
        RegisterWorkspaceQrc();
        return true;
    }();
    (void)done;
}

} // namespace tickora
