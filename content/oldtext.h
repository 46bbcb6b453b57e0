#pragma once
// Headline texts of project files older than 1.10 used escapes and percent codes of their own;
// this turns them into plain text with dynamic-text tokens.

#include <string>

namespace tickora {

std::string ConvertOldText(const std::string &text);

} // namespace tickora
