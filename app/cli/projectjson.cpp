// The JSON form of a project.
#include "app/cli/projectjson.h"

#include "core/archivelister.h"
#include "core/document.h"
#include "core/itemtree.h"
#include "core/node.h"
#include "core/textencoding.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>

namespace tickora {

namespace {

std::string Quoted(const std::string &bytes)
{
    std::string text = ProjectJson::DisplayText(bytes);
    // Most texts need no escape: they are put between quotes as they stand, as dump() would.
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\')
            return nlohmann::ordered_json(text).dump();
    }
    text.insert(text.begin(), '"');
    text += '"';
    return text;
}

// Appends `width` spaces after a line break.
void NewLine(std::string &out, std::size_t width)
{
    out += '\n';
    out.append(width, ' ');
}

// A node's fields as dump(2) lays out an array of [key, value] pairs, every line after the first
// moved right by `indent` spaces. Written piece by piece: a large project has millions of fields,
// and building a JSON value for each only to print it would take most of the dump's time.
void AppendFields(std::string &out, const std::vector<ListedField> &fields, std::size_t indent)
{
    if (fields.empty()) {
        out += "[]";
        return;
    }
    out += '[';
    bool first = true;
    for (const ListedField &field : fields) {
        if (!first)
            out += ',';
        first = false;
        NewLine(out, indent + 2);
        out += '[';
        NewLine(out, indent + 4);
        out += Quoted(field.key);
        out += ',';
        NewLine(out, indent + 4);
        switch (field.kind) {
        case ListedField::Kind::Int:
        case ListedField::Kind::Colour:
            out += std::to_string(field.number);
            break;
        case ListedField::Kind::String:
            out += Quoted(field.text);
            break;
        case ListedField::Kind::Date:
            out += '{';
            NewLine(out, indent + 6);
            out += "\"status\": ";
            out += std::to_string(field.date.status);
            out += ',';
            NewLine(out, indent + 6);
            out += "\"days\": ";
            out += nlohmann::ordered_json(field.date.days).dump();
            NewLine(out, indent + 4);
            out += '}';
            break;
        }
        NewLine(out, indent + 2);
        out += ']';
    }
    NewLine(out, indent);
    out += ']';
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

void ProjectJson::Header(const Document &doc)
{
    Put("{\n  \"version\": " + Quoted(doc.fileVersion) + ",\n  \"build\": " + Quoted(doc.fileBuild)
        + ",\n  \"htmlPath\": " + Quoted(doc.htmlPath) + ",\n  \"root\": ");
}

void ProjectJson::Enter(Node &node, std::int32_t childCount)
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
    const std::string inner(indent + 2, ' ');
    std::string text = "{\n" + inner + "\"kind\": " + std::to_string(node.typeCode) + ",\n" + inner
        + "\"name\": " + Quoted(lister.hasName ? lister.name : node.name) + ",\n" + inner
        + "\"fields\": ";
    AppendFields(text, lister.fields, indent + 2);
    text += ",\n" + inner + "\"children\": ";
    Put(text);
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
    Node *node = item.GetNode();
    if (!node) {
        Put("null");
        return;
    }
    Enter(*node, item.ChildCount());
    for (const TreeItem *child = item.FirstChild(); child; child = child->NextSibling())
        WriteItem(*child);
    Leave();
}

void ProjectJson::WriteTree(const Document &doc)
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
