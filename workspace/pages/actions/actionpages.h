#pragma once
// Makes the nine action pages known to the Properties window, each under the view class its
// action node asks for.

namespace tickora {

void RegisterActionPages();

} // namespace tickora
