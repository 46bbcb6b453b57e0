#pragma once
// An archive that lists a node's own fields as (key, value) pairs in layout order, for the
// command-line dump. The node's name is kept apart from its fields.

#include "core/archive.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tickora {

struct ListedField {
    enum class Kind { Int, Colour, String, Date };
    std::string key;
    Kind kind = Kind::Int;
    std::int64_t number = 0; // Int (signed) and Colour (unsigned word)
    std::string_view text;   // String: the node's own text, valid while the node is
    OleDate date;            // Date
};

class ArchiveLister : public Archive
{
public:
    ArchiveLister();

    void Int(const char *key, std::int32_t &value) override;
    void Colour(const char *key, Color &value) override;
    using Archive::String; // a node's name too
    void String(const char *key, std::string &value) override;
    void String(const char *key, ArenaText &value) override;
    void Date(const char *key, OleDate &value) override;

    // The node's texts are not copied (one may be most of a file): the listing is valid while the
    // node it lists is.
    bool hasName = false;
    std::string_view name;
    std::vector<ListedField> fields;

private:
    // The name is kept apart from the fields, whichever form holds it.
    void Text(const char *key, std::string_view value);
};

} // namespace tickora
