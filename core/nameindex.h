#pragma once
// A hash index over a list of names (the document's image and audio lists): the position of a
// name without scanning the list, which a page with many images would otherwise do once per
// image.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tickora {

class NameIndex
{
public:
    // Position of `name` in `list`, or -1. `list` must be the list the index was filled from.
    int Find(const std::vector<std::string> &list, std::string_view name) const;
    // Position of `name`, appending it to `list` when new. Rebuilds the index first when the
    // list has been changed without it.
    int AddUnique(std::vector<std::string> &list, std::string_view name);
    // Forgets every name.
    void Clear();

private:
    // Open addressing over the list's positions: a page adds tens of thousands of names, and
    // one flat table is looked up with one memory access where a node-based map needs several.
    // Eight bytes: the hash's low half places and tells apart the names of any list a page
    // makes, and the slots are most of the index's memory.
    struct Slot {
        std::uint32_t hash = 0;
        int position = -1; // -1: empty
    };
    // The slot holding `name`, or the empty slot where it would go.
    Slot &Probe(const std::vector<std::string> &list, std::string_view name,
                std::uint32_t hash) const;
    void Insert(std::uint32_t hash, int position);
    bool InSync(const std::vector<std::string> &list) const;
    void Rebuild(const std::vector<std::string> &list);

    mutable std::vector<Slot> slots; // a power of two long, at most half full
    std::size_t used = 0;
    // The list's size and its first and last names when the index was last brought up to date.
    std::size_t size = 0;
    std::string firstName;
    std::string lastName;
    // A page asks for its names a second time in the order it first added them: the name after
    // the last one answered is tried before the table. Only while the list holds each name
    // once, or the later of two alike could answer.
    std::size_t next = 0;
    bool distinct = true;
};

} // namespace tickora
