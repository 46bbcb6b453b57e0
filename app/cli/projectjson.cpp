// The JSON form of a project.
#include "app/cli/projectjson.h"

#include "core/archivelister.h"
#include "core/itemtree.h"
#include "core/textencoding.h"
#include "core/zeldoc.h"
#include "core/zelobject.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>

namespace tickora {

namespace {

nlohmann::ordered_json FieldValue(const ListedField &field)
{
    switch (field.kind) {
    case ListedField::Kind::Int:
    case ListedField::Kind::Colour:
        return field.number;
    case ListedField::Kind::String:
        return ProjectJson::DisplayText(field.text);
    case ListedField::Kind::Date: {
        nlohmann::ordered_json date;
        date["status"] = field.date.status;
        date["days"] = field.date.days;
        return date;
    }
    }
    return nullptr;
}

std::string Quoted(const std::string &bytes)
{
    return nlohmann::ordered_json(ProjectJson::DisplayText(bytes)).dump();
}

// `text` laid out by dump(2) at the left margin, moved right by `indent` spaces.
std::string Indented(const std::string &text, std::size_t indent)
{
    std::string result;
    result.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        result += c;
        if (c == '\n')
            result.append(indent, ' ');
    }
    return result;
}

} // namespace

std::string ProjectJson::DisplayText(const std::string &bytes)
{
    return tickora::DisplayText(bytes);
}

ProjectJson::ProjectJson(std::ostream &o) : out(o) {}

void ProjectJson::Put(const std::string &text)
{
    buffer += text;
    if (buffer.size() >= (1u << 16))
        Flush();
}

void ProjectJson::Flush()
{
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    buffer.clear();
}

void ProjectJson::Header(const ZelDoc &doc)
{
    Put("{\n  \"version\": " + Quoted(doc.fileVersion) + ",\n  \"build\": " + Quoted(doc.fileBuild)
        + ",\n  \"htmlPath\": " + Quoted(doc.htmlPath) + ",\n  \"root\": ");
}

void ProjectJson::Enter(ZelObject &node, std::int32_t childCount)
{
    std::size_t indent = 2;
    if (!open.empty()) {
        Open &parent = open.back();
        Put(parent.written++ == 0 ? "[\n" : ",\n");
        indent = parent.indent + 4;
        Put(std::string(indent, ' '));
    }
    ArchiveLister lister;
    node.Serialize(lister);
    nlohmann::ordered_json fields = nlohmann::ordered_json::array();
    for (const ListedField &field : lister.fields)
        fields.push_back(nlohmann::ordered_json::array({field.key, FieldValue(field)}));
    const std::string inner(indent + 2, ' ');
    Put("{\n" + inner + "\"kind\": " + std::to_string(node.typeCode) + ",\n" + inner
        + "\"name\": " + Quoted(lister.hasName ? lister.name : node.name) + ",\n" + inner
        + "\"fields\": " + Indented(fields.dump(2), indent + 2) + ",\n" + inner + "\"children\": ");
    if (childCount == 0)
        Put("[]");
    open.push_back({indent, childCount, 0});
}

void ProjectJson::Leave()
{
    const Open node = open.back();
    open.pop_back();
    if (node.written > 0)
        Put("\n" + std::string(node.indent + 2, ' ') + "]");
    Put("\n" + std::string(node.indent, ' ') + "}");
}

void ProjectJson::WriteItem(const TreeItem &item)
{
    ZelObject *node = item.Node();
    if (!node) {
        Put("null");
        return;
    }
    Enter(*node, item.ChildCount());
    for (const TreeItem *child = item.FirstChild(); child; child = child->NextSibling())
        WriteItem(*child);
    Leave();
}

void ProjectJson::WriteTree(const ZelDoc &doc)
{
    Header(doc);
    const TreeItem *root = doc.Tree().RootItem();
    if (root)
        WriteItem(*root);
    else
        Put("null");
}

bool ProjectJson::Finish()
{
    Put("\n}\n");
    Flush();
    out.flush();
    return static_cast<bool>(out);
}

} // namespace tickora
