#pragma once
// Memory for the nodes and outline items of a project as it is read from a file: taken from the
// system in large blocks (backed by huge pages where the system has them) and handed out
// in order, so reading a project costs a few allocations instead of two per node, and its
// objects lie together in the order they are visited. The blocks go back all at once when the
// document lets the project go.
//
// Node and TreeItem derive from ArenaObject: while a NodeArena::Scope is open on the current
// thread they are placed in its arena, otherwise on the heap as usual. Deleting one from an arena
// only counts it; the arena's blocks are given back once nothing placed in them is left.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tickora {

class NodeArena
{
public:
    NodeArena();
    // Gives the blocks back if nothing placed in them is alive; otherwise keeps them (something
    // still points into them: never freed under it).
    ~NodeArena();
    NodeArena(const NodeArena &) = delete;
    NodeArena &operator=(const NodeArena &) = delete;

    // Gives the blocks back when every object placed in them has been deleted; true if so.
    bool Release();
    // Objects placed here and not yet deleted.
    std::size_t Live() const { return live; }

    // The arena of the innermost open Scope on this thread, if any.
    static NodeArena *Current();
    // Whether `p` lies in one of the blocks.
    bool Holds(const void *p) const;
    // Room for `size` characters of a text that an object placed here holds: not counted as an
    // object, and given back with the blocks (so only while that object lives is it used).
    char *AllocateText(std::size_t size);
    // AllocateText's common case, without a call: room in the newest block for a text of an
    // object that lies in that block; nullptr when either is not so.
    char *TextBeside(const void *owner, std::size_t size)
    {
        if (blocks.empty() || size > static_cast<std::size_t>(end - next))
            return nullptr;
        const Block &newest = blocks.back();
        const auto at = reinterpret_cast<std::uintptr_t>(owner);
        const auto start = reinterpret_cast<std::uintptr_t>(newest.start);
        if (at < start || at - start >= newest.size)
            return nullptr;
        char *p = next;
        next += size;
        return p;
    }

    // Places the objects created on this thread in `arena` while it lives.
    class Scope
    {
    public:
        explicit Scope(NodeArena &arena);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        NodeArena *previous;
    };

private:
    friend class ArenaObject;
    // Room for an object of `size` bytes at the heap's alignment, with a pointer's room before it
    // for the object's header.
    void *Allocate(std::size_t size);
    // Makes `size` bytes at `next` available, starting a new block if needed.
    void Reserve(std::size_t size);
    void Forget() { --live; }
    void FreeBlocks();

    struct Block {
        char *start;
        std::size_t size;
    };
    std::vector<Block> blocks;
    char *next = nullptr; // free room in the last block
    char *end = nullptr;
    std::size_t live = 0;
};

class ArenaObject
{
public:
    static void *operator new(std::size_t size);
    static void operator delete(void *p) noexcept;
};

} // namespace tickora
