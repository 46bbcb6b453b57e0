// The JSON form of a project.
#include "app/cli/projectjson.h"

#include "core/archivelister.h"
#include "core/itemtree.h"
#include "core/textencoding.h"
#include "core/zeldoc.h"
#include "core/zelobject.h"

#include <cstdint>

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

} // namespace

std::string ProjectJson::DisplayText(const std::string &bytes)
{
    return tickora::DisplayText(bytes);
}

nlohmann::ordered_json ProjectJson::Node(const TreeItem &item)
{
    ZelObject *node = item.Node();
    nlohmann::ordered_json json;
    if (!node)
        return json;
    ArchiveLister lister;
    node->Serialize(lister);
    json["kind"] = node->typeCode;
    json["name"] = DisplayText(lister.hasName ? lister.name : node->name);
    nlohmann::ordered_json fields = nlohmann::ordered_json::array();
    for (const ListedField &field : lister.fields)
        fields.push_back(nlohmann::ordered_json::array({field.key, FieldValue(field)}));
    json["fields"] = std::move(fields);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const TreeItem *child = item.FirstChild(); child; child = child->NextSibling())
        children.push_back(Node(*child));
    json["children"] = std::move(children);
    return json;
}

nlohmann::ordered_json ProjectJson::Project(ZelDoc &doc)
{
    nlohmann::ordered_json json;
    json["version"] = DisplayText(doc.fileVersion);
    json["build"] = DisplayText(doc.fileBuild);
    json["htmlPath"] = DisplayText(doc.htmlPath);
    const TreeItem *root = doc.Tree().RootItem();
    json["root"] = root ? Node(*root) : nlohmann::ordered_json();
    return json;
}

} // namespace tickora
