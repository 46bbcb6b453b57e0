#pragma once
// The icons and pictures are compiled into the static workspace library; Qt needs them
// registered once before the first use.

namespace tickora {

void InitWorkspaceResources();

} // namespace tickora
