#pragma once
// A node's name, which is also the label of its outline item. The item shows the name itself
// instead of a copy of it; only when the name changes while the item is to keep what it shows
// (an outline label changes only where the document says so) does the item take a copy of its
// own first. A name read from a file keeps its characters in the node's arena like any short
// text field (see ArenaText); a name set any other way owns them. Reads like a
// std::string_view.

#include "core/arenatext.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace tickora {

class Archive;
class TreeItem;
class ItemTree;

class NodeName
{
public:
    NodeName() = default;
    NodeName(std::string value) { text = std::move(value); }
    NodeName(const char *value) : text(std::string_view(value)) {}
    // A copy is a plain name: no item shows it.
    NodeName(const NodeName &other) : text(other.text) {}
    NodeName &operator=(const NodeName &other)
    {
        if (this != &other)
            *this = other.text;
        return *this;
    }
    ~NodeName();

    NodeName &operator=(std::string value)
    {
        Changing();
        text = std::move(value);
        return *this;
    }
    NodeName &operator=(std::string_view value)
    {
        Changing();
        text = value;
        return *this;
    }
    NodeName &operator=(const char *value) { return *this = std::string_view(value); }
    void clear()
    {
        Changing();
        text.clear();
    }

    std::string_view view() const { return text.view(); }
    std::string str() const { return text.str(); }
    operator std::string_view() const { return text.view(); }
    operator std::string() const { return text.str(); }
    bool empty() const { return text.empty(); }
    std::size_t size() const { return text.size(); }
    template<typename... Args> auto find(Args &&...args) const
    {
        return view().find(std::forward<Args>(args)...);
    }
    template<typename... Args> auto rfind(Args &&...args) const
    {
        return view().rfind(std::forward<Args>(args)...);
    }
    template<typename... Args> int compare(Args &&...args) const
    {
        return view().compare(std::forward<Args>(args)...);
    }

private:
    friend class Archive;
    friend class ItemTree;
    friend class TreeItem;
    // Before the text changes: the item that shows it keeps what it shows.
    void Changing();

    ArenaText text;
    TreeItem *shownBy = nullptr; // the item whose label this is, if any
};

inline bool operator==(const NodeName &a, const NodeName &b)
{
    return a.view() == b.view();
}
inline bool operator==(const NodeName &a, const std::string &b)
{
    return a.view() == b;
}
inline bool operator==(const std::string &a, const NodeName &b)
{
    return a == b.view();
}
inline bool operator==(const NodeName &a, const char *b)
{
    return a.view() == b;
}
inline bool operator==(const char *a, const NodeName &b)
{
    return a == b.view();
}
inline bool operator==(const NodeName &a, std::string_view b)
{
    return a.view() == b;
}
inline bool operator==(std::string_view a, const NodeName &b)
{
    return a == b.view();
}
template<typename T> bool operator!=(const NodeName &a, const T &b)
{
    return !(a == b);
}
inline bool operator!=(const std::string &a, const NodeName &b)
{
    return !(a == b);
}
inline bool operator!=(const char *a, const NodeName &b)
{
    return !(a == b);
}
inline bool operator!=(std::string_view a, const NodeName &b)
{
    return !(a == b);
}
inline std::string operator+(const std::string &a, const NodeName &b)
{
    std::string out(a);
    out += b.view();
    return out;
}
inline std::string operator+(const char *a, const NodeName &b)
{
    std::string out(a);
    out += b.view();
    return out;
}
inline std::string operator+(const NodeName &a, const std::string &b)
{
    std::string out(a.view());
    out += b;
    return out;
}
inline std::string operator+(const NodeName &a, const char *b)
{
    std::string out(a.view());
    out += b;
    return out;
}
std::ostream &operator<<(std::ostream &out, const NodeName &name);

} // namespace tickora
