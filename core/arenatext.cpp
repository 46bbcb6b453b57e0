#include "core/arenatext.h"

#include "core/nodearena.h"

#include <cstring>
#include <ostream>
#include <utility>

namespace tickora {

ArenaText &ArenaText::operator=(std::string &&text)
{
    if (bits & kOwned) {
        *static_cast<std::string *>(const_cast<void *>(chars)) = std::move(text);
    } else if (text.empty()) {
        chars = nullptr;
        bits = 0;
    } else {
        chars = new std::string(std::move(text));
        bits = kOwned;
    }
    return *this;
}

void ArenaText::Assign(std::string_view text)
{
    if (bits & kOwned) {
        // assign copes with a text that is part of the string itself.
        static_cast<std::string *>(const_cast<void *>(chars))->assign(text.data(), text.size());
    } else if (text.empty()) {
        chars = nullptr;
        bits = 0;
    } else {
        chars = new std::string(text);
        bits = kOwned;
    }
}

void ArenaText::Free() noexcept
{
    if (bits & kOwned)
        delete static_cast<const std::string *>(chars);
    chars = nullptr;
    bits = 0;
}

void ArenaText::Read(std::string_view text)
{
    // The text the field already shows without owning it (a literal default such as a font's
    // name) stays shown: the same characters are not kept twice.
    if (!(bits & kOwned) && view() == text)
        return;
    NodeArena *arena = NodeArena::Current();
    if (text.empty() || text.size() > kArenaMax || !arena) {
        Assign(text);
        return;
    }
    // A field of the node being read lies in the newest block, which most often has the room.
    char *room = arena->TextBeside(this, text.size());
    if (!room) {
        if (!arena->Holds(this)) {
            Assign(text);
            return;
        }
        room = arena->AllocateText(text.size());
    }
    std::memcpy(room, text.data(), text.size());
    Free();
    chars = room;
    bits = text.size();
}

void ArenaText::Read(std::string &&text)
{
    if (text.size() <= kArenaMax) {
        Read(std::string_view(text));
        return;
    }
    *this = std::move(text);
}

std::ostream &operator<<(std::ostream &out, const ArenaText &text)
{
    return out << text.view();
}

} // namespace tickora
