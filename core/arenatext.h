#pragma once
// A text field of a node, in 16 bytes. A node read from a file keeps a short text's characters in
// the arena the node itself lies in (core/nodearena.h): no allocation of the text's own, and
// they go back with the arena's blocks. Any other text (a long one, one set by an edit, a paste,
// a feed) is a std::string of its own on the heap, so it can change size freely; characters it
// leaves behind in the arena stay there until the arena goes. A copy always owns its characters,
// so a copy never outlives the arena it was taken from. Reads like a std::string_view.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tickora {

class ArchiveReader;

class ArenaText
{
public:
    ArenaText() = default;
    explicit ArenaText(std::string_view text) { Assign(text); }
    // Characters that live as long as the program (a literal): shown without a copy.
    static ArenaText Literal(const char *text) { return ArenaText(text, LiteralTag{}); }
    // A copy (and so a move: the characters may be an arena's) owns its characters.
    ArenaText(const ArenaText &other) : ArenaText() { Assign(other.view()); }
    ArenaText &operator=(const ArenaText &other)
    {
        if (this != &other)
            Assign(other.view());
        return *this;
    }
    ~ArenaText() { Free(); }

    ArenaText &operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }
    ArenaText &operator=(const std::string &text) { return *this = std::string_view(text); }
    ArenaText &operator=(const char *text) { return *this = std::string_view(text); }
    ArenaText &operator=(std::string &&text);
    void clear() { Assign({}); }

    std::string_view view() const
    {
        if (bits & kOwned)
            return *static_cast<const std::string *>(chars);
        return {static_cast<const char *>(chars), bits};
    }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    const char *data() const { return view().data(); }
    std::size_t size() const { return view().size(); }
    bool empty() const { return size() == 0; }
    char operator[](std::size_t i) const { return view()[i]; }

    // Texts up to this long are placed in the arena when read; longer ones have a buffer of
    // their own, sized exactly, so a block is never left with a long unused end.
    static constexpr std::size_t kArenaMax = 4096;

private:
    friend class ArchiveReader;
    // A text read from a file: into the current arena when this field lies in it and the text
    // is short, otherwise into a string of its own.
    void Read(std::string_view text);
    void Read(std::string &&text);

    struct LiteralTag {};
    ArenaText(const char *text, LiteralTag)
        : chars(text), bits(std::char_traits<char>::length(text))
    {
    }
    void Assign(std::string_view text);
    void Free() noexcept;

    static constexpr std::size_t kOwned = ~(~std::size_t(0) >> 1);
    // The characters (not owned: the arena's or a literal's) or, with kOwned set in `bits`, the
    // std::string that owns them; `bits` is then the flag alone, else the length.
    const void *chars = nullptr;
    std::size_t bits = 0;
};

inline bool operator==(const ArenaText &a, const ArenaText &b)
{
    return a.view() == b.view();
}
inline bool operator==(const ArenaText &a, std::string_view b)
{
    return a.view() == b;
}
inline bool operator==(std::string_view a, const ArenaText &b)
{
    return a == b.view();
}
inline bool operator!=(const ArenaText &a, const ArenaText &b)
{
    return !(a == b);
}
inline bool operator!=(const ArenaText &a, std::string_view b)
{
    return !(a == b);
}
inline bool operator!=(std::string_view a, const ArenaText &b)
{
    return !(a == b);
}
inline std::string operator+(const std::string &a, const ArenaText &b)
{
    std::string out;
    out.reserve(a.size() + b.size());
    out += a;
    out += b.view();
    return out;
}
std::ostream &operator<<(std::ostream &out, const ArenaText &text);

} // namespace tickora
