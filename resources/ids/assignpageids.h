#pragma once
// Control and help ids of the Assign action's page.

namespace tickora {

inline constexpr int kAssignPage = 12200;
inline constexpr int kAssignVariable = 12201;
inline constexpr int kAssignOperation = 12202;
inline constexpr int kAssignOperand1 = 12203;
inline constexpr int kAssignOperand2 = 12204;

} // namespace tickora
