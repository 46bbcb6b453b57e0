#pragma once
// A hash index over a list of names (the document's image and audio lists): the position of a
// name in constant time, without copying the names. The list itself stays the one place that
// holds them; the index keeps only each name's hash and position.

#include <cstdint>
#include <string>
#include <vector>

namespace tickora {

class NameIndex
{
public:
    // Position of `name` in `list`, or -1. `list` must be the list the index was filled from.
    int Find(const std::vector<std::string> &list, const std::string &name) const;
    // Position of `name`, appending it to `list` when new. Rebuilds the index first when the
    // list has been changed without it.
    int AddUnique(std::vector<std::string> &list, const std::string &name);
    // Forgets every name; keeps the table's capacity for the next build of the same size.
    void Clear();

private:
    // Eight bytes, so the table of a list of a hundred thousand names stays within the cache.
    struct Slot {
        std::uint32_t hash = 0;       // low bits of the name's hash
        std::uint32_t position = 0;   // position + 1; 0 marks an empty slot
    };
    bool InSync(const std::vector<std::string> &list) const;
    void Rebuild(const std::vector<std::string> &list);
    void Insert(std::uint32_t hash, std::uint32_t position);
    void Grow();

    std::vector<Slot> table;   // open addressing, linear probing; size a power of two
    std::size_t count = 0;
    // The list's first and last names when the index was last brought up to date.
    std::string firstName;
    std::string lastName;
};

} // namespace tickora
