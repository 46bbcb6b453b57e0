#pragma once
// The JSON form of a project for --dump: header strings, then every node with its kind code,
// its name, its own fields in archive order and its children. Text is shown as UTF-8; bytes
// that are not valid UTF-8 come from files written elsewhere and are read as Windows-1252.

#include <nlohmann/json.hpp>

#include <string>

namespace tickora {

class TreeItem;
class ZelDoc;

class ProjectJson
{
public:
    static nlohmann::ordered_json Project(ZelDoc &doc);
    static nlohmann::ordered_json Node(const TreeItem &item);
    // `bytes` unchanged when they are valid UTF-8, else decoded as Windows-1252.
    static std::string DisplayText(const std::string &bytes);
};

} // namespace tickora
