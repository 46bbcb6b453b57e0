#pragma once
// The JSON form of a project for --dump: header strings, then every node with its kind code,
// its name, its own fields in archive order and its children. Text is shown as UTF-8; bytes
// that are not valid UTF-8 come from files written elsewhere and are read as Windows-1252.
//
// The text is written as the nodes are read, so a dump needs no more memory than the file's
// bytes, however many nodes it holds. The layout is nlohmann::json's dump(2), byte for byte.

#include "content/document.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tickora {

class TreeItem;
struct ListedField;

class ProjectJson : public Document::FileVisitor
{
public:
    explicit ProjectJson(std::ostream &out);

    void Header(const Document &doc) override;
    void Enter(Node &node, std::int32_t childCount) override;
    void Leave() override;
    // The whole project from a document's tree (a file the old-version importer read).
    void WriteTree(const Document &doc);
    // Closes the text and flushes it; false when the stream failed.
    bool Finish();

private:
    struct Open {
        std::size_t indent;
        std::int32_t childCount;
        std::int32_t written;
    };
    void Put(std::string_view text);
    // `bytes` as a JSON string of their displayed text.
    void PutQuoted(std::string_view bytes);
    void PutFields(const std::vector<ListedField> &fields, std::size_t indent);
    // A line break and `width` spaces.
    void NewLine(std::size_t width);
    void Flush();
    void WriteItem(const TreeItem &item);

    std::ostream &out;
    std::string buffer;
    std::vector<Open> open;
};

} // namespace tickora
