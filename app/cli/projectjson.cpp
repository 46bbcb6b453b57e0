// The JSON form of a project.
#include "app/cli/projectjson.h"

#include "content/document.h"
#include "core/archivelister.h"
#include "core/itemtree.h"
#include "core/node.h"
#include "core/textencoding.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>

namespace tickora {

namespace {

// Where the text of one large field is cut to be written: the dump's buffer never holds more.
constexpr std::size_t kFlushAt = std::size_t(1) << 16;

bool NeedsEscape(unsigned char c)
{
    return c < 0x20 || c == '"' || c == '\\';
}

// One ASCII byte the way nlohmann::json's dump() escapes it.
void AppendEscapedByte(std::string &out, unsigned char c)
{
    switch (c) {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\b':
        out += "\\b";
        break;
    case '\t':
        out += "\\t";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\f':
        out += "\\f";
        break;
    case '\r':
        out += "\\r";
        break;
    default: {
        static const char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 0xF];
    }
    }
}

} // namespace

ProjectJson::ProjectJson(std::ostream &o) : out(o) {}

void ProjectJson::Put(std::string_view text)
{
    buffer.append(text.data(), text.size());
    if (buffer.size() >= kFlushAt)
        Flush();
}

void ProjectJson::Flush()
{
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    buffer.clear();
}

void ProjectJson::PutQuoted(std::string_view bytes)
{
    // Shown as UTF-8, or read as Windows-1252 when the bytes are not UTF-8 (DisplayText), and
    // escaped as dump() escapes, a slice at a time: a text may be most of the file, and is never
    // copied whole.
    const bool utf8 = IsValidUtf8(bytes);
    buffer += '"';
    const char *p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t done = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        const bool plain = utf8 ? !NeedsEscape(c) : c < 0x80 && !NeedsEscape(c);
        if (plain && i - done < kFlushAt)
            continue;
        buffer.append(p + done, i - done);
        done = i;
        if (!plain) {
            if (c < 0x80)
                AppendEscapedByte(buffer, c);
            else
                AppendWindows1252AsUtf8(buffer, c);
            done = i + 1;
        }
        if (buffer.size() >= kFlushAt)
            Flush();
    }
    buffer.append(p + done, n - done);
    buffer += '"';
    if (buffer.size() >= kFlushAt)
        Flush();
}

void ProjectJson::NewLine(std::size_t width)
{
    buffer += '\n';
    buffer.append(width, ' ');
}

// A node's fields as dump(2) lays out an array of [key, value] pairs, every line after the first
// moved right by `indent` spaces. Written piece by piece: a large project has millions of fields,
// and building a JSON value for each only to print it would take most of the dump's time.
void ProjectJson::PutFields(const std::vector<ListedField> &fields, std::size_t indent)
{
    if (fields.empty()) {
        Put("[]");
        return;
    }
    buffer += '[';
    bool first = true;
    for (const ListedField &field : fields) {
        if (!first)
            buffer += ',';
        first = false;
        NewLine(indent + 2);
        buffer += '[';
        NewLine(indent + 4);
        PutQuoted(field.key);
        buffer += ',';
        NewLine(indent + 4);
        switch (field.kind) {
        case ListedField::Kind::Int:
        case ListedField::Kind::Colour:
            buffer += std::to_string(field.number);
            break;
        case ListedField::Kind::String:
            PutQuoted(field.text);
            break;
        case ListedField::Kind::Date:
            buffer += '{';
            NewLine(indent + 6);
            buffer += "\"status\": ";
            buffer += std::to_string(field.date.status);
            buffer += ',';
            NewLine(indent + 6);
            buffer += "\"days\": ";
            buffer += nlohmann::ordered_json(field.date.days).dump();
            NewLine(indent + 4);
            buffer += '}';
            break;
        }
        NewLine(indent + 2);
        buffer += ']';
    }
    NewLine(indent);
    Put("]");
}

void ProjectJson::Header(const Document &doc)
{
    Put("{\n  \"version\": ");
    PutQuoted(doc.fileVersion);
    Put(",\n  \"build\": ");
    PutQuoted(doc.fileBuild);
    Put(",\n  \"htmlPath\": ");
    PutQuoted(doc.htmlPath);
    Put(",\n  \"root\": ");
}

void ProjectJson::Enter(Node &node, std::int32_t childCount)
{
    std::size_t indent = 2;
    if (!open.empty()) {
        Open &parent = open.back();
        Put(parent.written++ == 0 ? "[\n" : ",\n");
        indent = parent.indent + 4;
        buffer.append(indent, ' ');
    }
    ArchiveLister lister;
    node.Serialize(lister);
    Put("{");
    NewLine(indent + 2);
    Put("\"kind\": ");
    Put(std::to_string(node.typeCode));
    Put(",");
    NewLine(indent + 2);
    Put("\"name\": ");
    PutQuoted(lister.hasName ? lister.name : node.name.view());
    Put(",");
    NewLine(indent + 2);
    Put("\"fields\": ");
    PutFields(lister.fields, indent + 2);
    Put(",");
    NewLine(indent + 2);
    Put("\"children\": ");
    if (childCount == 0)
        Put("[]");
    open.push_back({indent, childCount, 0});
}

void ProjectJson::Leave()
{
    const Open node = open.back();
    open.pop_back();
    if (node.written > 0) {
        NewLine(node.indent + 2);
        Put("]");
    }
    NewLine(node.indent);
    Put("}");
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
