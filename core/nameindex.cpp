// Open addressing keeps the index in two flat arrays: a page with a hundred thousand images
// looks each one up with one or two cache misses and no allocation per name.
#include "core/nameindex.h"

#include <functional>

namespace tickora {

namespace {

std::uint32_t HashOf(const std::string &name)
{
    const std::size_t hash = std::hash<std::string>()(name);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

} // namespace

int NameIndex::Find(const std::vector<std::string> &list, const std::string &name) const
{
    if (table.empty())
        return -1;
    const std::uint32_t hash = HashOf(name);
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = table[i];
        if (slot.position == 0)
            return -1;
        if (slot.hash == hash) {
            const std::size_t position = slot.position - 1;
            if (position < list.size() && list[position] == name)
                return static_cast<int>(position);
        }
    }
}

int NameIndex::AddUnique(std::vector<std::string> &list, const std::string &name)
{
    if (!InSync(list))
        Rebuild(list);
    const int found = Find(list, name);
    if (found >= 0)
        return found;
    const auto position = static_cast<std::uint32_t>(list.size());
    list.push_back(name);
    Insert(HashOf(name), position);
    if (position == 0)
        firstName = name;
    lastName = name;
    return static_cast<int>(position);
}

void NameIndex::Clear()
{
    for (Slot &slot : table)
        slot = Slot();
    count = 0;
    firstName.clear();
    lastName.clear();
}

// Same size and the same names at both ends as when the index last saw the list: a list
// emptied or refilled directly is noticed without scanning it.
bool NameIndex::InSync(const std::vector<std::string> &list) const
{
    if (count != list.size())
        return false;
    return list.empty() || (list.front() == firstName && list.back() == lastName);
}

void NameIndex::Rebuild(const std::vector<std::string> &list)
{
    Clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Find(list, list[i]) < 0)   // the first of any duplicates answers
            Insert(HashOf(list[i]), static_cast<std::uint32_t>(i));
    }
    // Duplicates put in by hand leave `count` below the list's size; count them as entries so
    // the index is not rebuilt on every call.
    count = list.size();
    if (!list.empty()) {
        firstName = list.front();
        lastName = list.back();
    }
}

void NameIndex::Insert(std::uint32_t hash, std::uint32_t position)
{
    if ((count + 1) * 2 > table.size())
        Grow();
    const std::size_t mask = table.size() - 1;
    std::size_t i = hash & mask;
    while (table[i].position != 0)
        i = (i + 1) & mask;
    table[i].hash = hash;
    table[i].position = position + 1;
    ++count;
}

void NameIndex::Grow()
{
    std::vector<Slot> old;
    old.swap(table);
    table.assign(old.empty() ? 64 : old.size() * 2, Slot());
    const std::size_t mask = table.size() - 1;
    for (const Slot &slot : old) {
        if (slot.position == 0)
            continue;
        std::size_t i = slot.hash & mask;
        while (table[i].position != 0)
            i = (i + 1) & mask;
        table[i] = slot;
    }
}

} // namespace tickora
