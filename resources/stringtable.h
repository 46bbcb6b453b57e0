#pragma once
// The string table: every message and help string by number. A help string is a description, a
// title and a help topic separated by line feeds, optionally followed by a line feed and an
// anchor.

#include <string>

namespace tickora {

// The text of string `id`, or an empty string when the table has none.
std::string LoadString(int id);
bool HasString(int id);
// The text of string `id` with "%1" and "%2" replaced by the arguments.
std::string FormatString(int id, const std::string &arg1 = {}, const std::string &arg2 = {});

struct HelpString {
    std::string description;
    std::string title;
    std::string topic;
    std::string anchor;
};
// Splits string `id` into its help parts (all empty when there is none).
HelpString LoadHelpString(int id);

} // namespace tickora
