#pragma once
// A hash index over a list of names (the document's image and audio lists): the position of a
// name without scanning the list, which a page with many images would otherwise do once per
// image.

#include <string>
#include <unordered_map>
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
    // Forgets every name.
    void Clear();

private:
    bool InSync(const std::vector<std::string> &list) const;
    void Rebuild(const std::vector<std::string> &list);

    std::unordered_map<std::string, int> positions;
    // The list's size and its first and last names when the index was last brought up to date.
    std::size_t size = 0;
    std::string firstName;
    std::string lastName;
};

} // namespace tickora
