/*
 * Maps each name to its position in a vector of strings that the caller owns, through an
 * open-addressed table of 32-bit hashes and positions. AddUnique compares the list with the size
 * and the first and last names it last saw, and rebuilds the table when they differ. It then tries
 * the position after its last answer, then probes the table, and appends the name only when it is
 * not found. Find only probes. The table doubles before it would pass half full, so a probe always
 * meets an empty slot.
 */
#include "core/nameindex.h"

#include <functional>

namespace tickora {

namespace {
// The standard hash cut to 32 bits: its low bits choose the first slot, and the whole value
// screens slots before any string is compared.
std::uint32_t Hash(std::string_view name)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(name));
}
} // namespace

NameIndex::Slot &NameIndex::Probe(const std::vector<std::string> &list, std::string_view name,
                                  std::uint32_t hash) const
{
    // The slot count is a power of two, so the mask wraps the linear probe; since the table is
    // never more than half full, the loop always reaches an empty slot and ends.
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot &slot = slots[i];
        if (slot.position < 0)
            return slot;
        const auto position = static_cast<std::size_t>(slot.position);
        // A list changed since the name was indexed no longer holds it there: no match.
        if (slot.hash == hash && position < list.size() && list[position] == name)
            return slot;
    }
}

int NameIndex::Find(const std::vector<std::string> &list, std::string_view name) const
{
    // With no slots the mask would wrap to the largest size_t, so an empty table answers -1 at
    // once.
    if (slots.empty())
        return -1;
    return Probe(list, name, Hash(name)).position;
}

void NameIndex::Insert(std::uint32_t hash, int position)
{
    // Grows before this insert would fill more than half the slots: with 16 slots and 8 used, a
    // ninth gives 18 > 16, so the table becomes 32 and each entry moves by its stored hash, with
    // no string hashed again.
    if (2 * (used + 1) > slots.size()) {
        std::vector<Slot> old(slots.size() < 16 ? 16 : 2 * slots.size());
        old.swap(slots);
        const std::size_t mask = slots.size() - 1;
        for (const Slot &slot : old) {
            if (slot.position < 0)
                continue;
            std::size_t i = slot.hash & mask;
            while (slots[i].position >= 0)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hash & mask;
    while (slots[i].position >= 0)
        i = (i + 1) & mask;
    slots[i] = Slot{hash, position};
    ++used;
}

int NameIndex::AddUnique(std::vector<std::string> &list, std::string_view name)
{
    if (!InSync(list))
        Rebuild(list);
    // With a, b and c added and then a asked for again, next is 1, so a request for b matches
    // list[1] without a hash.
    if (distinct && next < list.size() && list[next] == name)
        return static_cast<int>(next++);
    const std::uint32_t hash = Hash(name);
    if (!slots.empty()) {
        const int found = Probe(list, name, hash).position;
        if (found >= 0) {
            // The name after the one found is tried first next time.
            next = static_cast<std::size_t>(found) + 1;
            return found;
        }
    }
    const int position = static_cast<int>(list.size());
    list.emplace_back(name);
    next = list.size();
    Insert(hash, position);
    // Keeps the snapshot in step with this append, so InSync still holds on the next call.
    if (position == 0)
        firstName = name;
    lastName = name;
    size = list.size();
    return position;
}

void NameIndex::Clear()
{
    slots.clear();
    used = 0;
    size = 0;
    firstName.clear();
    lastName.clear();
    next = 0;
    distinct = true;
}

// Same size and the same names at both ends as when the index last saw the list: a list
// emptied or refilled directly is noticed without scanning it.
bool NameIndex::InSync(const std::vector<std::string> &list) const
{
    if (size != list.size())
        return false;
    return list.empty() || (list.front() == firstName && list.back() == lastName);
}

void NameIndex::Rebuild(const std::vector<std::string> &list)
{
    // Clear sets distinct back to true; the loop below clears it again if the list repeats a name.
    Clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first of any duplicates answers.
        if (Find(list, list[i]) < 0)
            Insert(Hash(list[i]), static_cast<int>(i));
        else
            distinct = false;
    }
    size = list.size();
    if (!list.empty()) {
        firstName = list.front();
        lastName = list.back();
    }
}

} // namespace tickora
