#pragma once
// A node's name, which is also the label of its outline item. The item shows the name itself
// instead of a copy of it; only when the name changes while the item is to keep what it shows
// (an outline label changes only where the document says so) does the item take a copy of its
// own first. Reads like a const std::string.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>

namespace tickora {

class Archive;
class TreeItem;
class ItemTree;

class NodeName
{
public:
    NodeName() = default;
    NodeName(std::string text) : text(std::move(text)) {}
    NodeName(const char *text) : text(text) {}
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
    NodeName &operator=(const char *value) { return *this = std::string(value); }
    void clear()
    {
        Changing();
        text.clear();
    }

    const std::string &str() const { return text; }
    operator const std::string &() const { return text; }
    bool empty() const { return text.empty(); }
    std::size_t size() const { return text.size(); }
    const char *c_str() const { return text.c_str(); }
    template<typename... Args> auto find(Args &&...args) const
    {
        return text.find(std::forward<Args>(args)...);
    }
    template<typename... Args> auto rfind(Args &&...args) const
    {
        return text.rfind(std::forward<Args>(args)...);
    }
    template<typename... Args> int compare(Args &&...args) const
    {
        return text.compare(std::forward<Args>(args)...);
    }

private:
    friend class Archive;
    friend class ItemTree;
    friend class TreeItem;
    // Before the text changes: the item that shows it keeps what it shows.
    void Changing();

    std::string text;
    TreeItem *shownBy = nullptr; // the item whose label this is, if any
};

inline bool operator==(const NodeName &a, const NodeName &b)
{
    return a.str() == b.str();
}
inline bool operator==(const NodeName &a, const std::string &b)
{
    return a.str() == b;
}
inline bool operator==(const std::string &a, const NodeName &b)
{
    return a == b.str();
}
inline bool operator==(const NodeName &a, const char *b)
{
    return a.str() == b;
}
inline bool operator==(const char *a, const NodeName &b)
{
    return a == b.str();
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
inline std::string operator+(const std::string &a, const NodeName &b)
{
    return a + b.str();
}
inline std::string operator+(const char *a, const NodeName &b)
{
    return a + b.str();
}
inline std::string operator+(const NodeName &a, const std::string &b)
{
    return a.str() + b;
}
inline std::string operator+(const NodeName &a, const char *b)
{
    return a.str() + b;
}
std::ostream &operator<<(std::ostream &out, const NodeName &name);

} // namespace tickora
