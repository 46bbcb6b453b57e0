/*
 * Records a node's fields in listing mode, one entry per call in layout order. Each entry holds
 * its key and value, and the name field is held apart from the list.
 */
#include "core/archivelister.h"

#include <cstring>

namespace tickora {

ArchiveLister::ArchiveLister() : Archive(Mode::Listing) {}

void ArchiveLister::Int(const char *key, std::int32_t &value)
{
    ListedField f;
    f.key = key;
    f.kind = ListedField::Kind::Int;
    // The field value is only read here, never changed, since listing counts as storing.
    f.number = value;
    fields.push_back(std::move(f));
}

void ArchiveLister::Colour(const char *key, Color &value)
{
    ListedField f;
    f.key = key;
    f.kind = ListedField::Kind::Colour;
    // Colours share the integer slot; the 64-bit number holds the colour word without sign loss.
    f.number = value;
    fields.push_back(std::move(f));
}

void ArchiveLister::String(const char *key, ArenaText &value)
{
    // The view points into the node's own text, so the listing must not outlive the node.
    Text(key, value.view());
}

void ArchiveLister::String(const char *key, std::string &value)
{
    Text(key, value);
}

void ArchiveLister::Text(const char *key, std::string_view value)
{
    // The key "name" is the node's name, which goes into hasName and name instead of becoming a
    // field.
    if (std::strcmp(key, "name") == 0) {
        hasName = true;
        name = value;
        return;
    }
    ListedField f;
    f.key = key;
    f.kind = ListedField::Kind::String;
    f.text = value;
    fields.push_back(std::move(f));
}

void ArchiveLister::Date(const char *key, OleDate &value)
{
    ListedField f;
    f.key = key;
    f.kind = ListedField::Kind::Date;
    f.date = value;
    fields.push_back(std::move(f));
}

} // namespace tickora
