#include "core/nameindex.h"

namespace tickora {

int NameIndex::Find(const std::vector<std::string> &list, const std::string &name) const
{
    const auto found = positions.find(name);
    if (found == positions.end())
        return -1;
    const auto position = static_cast<std::size_t>(found->second);
    return position < list.size() && list[position] == name ? found->second : -1;
}

int NameIndex::AddUnique(std::vector<std::string> &list, const std::string &name)
{
    if (!InSync(list))
        Rebuild(list);
    const int found = Find(list, name);
    if (found >= 0)
        return found;
    const int position = static_cast<int>(list.size());
    list.push_back(name);
    positions[name] = position;
    if (position == 0)
        firstName = name;
    lastName = name;
    size = list.size();
    return position;
}

void NameIndex::Clear()
{
    positions.clear();
    size = 0;
    firstName.clear();
    lastName.clear();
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
    Clear();
    for (std::size_t i = 0; i < list.size(); ++i)
        positions.emplace(list[i], static_cast<int>(i)); // the first of any duplicates answers
    size = list.size();
    if (!list.empty()) {
        firstName = list.front();
        lastName = list.back();
    }
}

} // namespace tickora
