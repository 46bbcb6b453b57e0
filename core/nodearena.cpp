#include "core/nodearena.h"

// GCC says it builds with AddressSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define TICKORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TICKORA_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(TICKORA_ADDRESS_SANITIZER)
// The leak checker scans only the heap and the stacks: blocks mapped here are made known to it,
// or every text a node in them points to would look lost.
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace tickora {

namespace {

thread_local NodeArena *current = nullptr;

// Huge pages are 2 MB on the systems that have them; blocks are whole multiples of that, aligned
// to it, so the system can back them with huge pages.
constexpr std::size_t kHugePage = std::size_t(2) << 20;
// A block holds a few thousand nodes; a fixed size keeps the unused end of the last block small.
constexpr std::size_t kBlock = 2 * kHugePage;

std::size_t RoundUp(std::size_t n, std::size_t to)
{
    return (n + to - 1) / to * to;
}
constexpr std::size_t RoundUpConst(std::size_t n, std::size_t to)
{
    return (n + to - 1) / to * to;
}

// Every object carries a header just before it saying where it came from: the arena, or the heap
// (null). The object itself starts at the heap's alignment; in the arena the header takes the
// room before that alignment, on the heap a whole aligned step.
struct Header {
    NodeArena *arena;
};
constexpr std::size_t kAlign = alignof(std::max_align_t);
constexpr std::size_t kHeapHead = RoundUpConst(sizeof(Header), kAlign);

// Takes a block of `size` bytes (a multiple of kHugePage) from the system, aligned to a huge
// page: mapped with a huge page to spare, then trimmed at both ends.
char *MapBlock(std::size_t size)
{
    const std::size_t mapped = size + kHugePage;
    void *p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    char *const start = static_cast<char *>(p);
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    const std::size_t head = RoundUp(address, kHugePage) - address;
    char *const block = start + head;
    if (head > 0)
        ::munmap(start, head);
    const std::size_t tail = mapped - head - size;
    if (tail > 0)
        ::munmap(block + size, tail);
#ifdef MADV_HUGEPAGE
    ::madvise(block, size, MADV_HUGEPAGE);
#endif
#if defined(TICKORA_ADDRESS_SANITIZER)
    __lsan_register_root_region(block, size);
#endif
    return block;
}

} // namespace

NodeArena::NodeArena() = default;

NodeArena::~NodeArena()
{
    // Objects still alive keep their blocks rather than have memory freed under them.
    if (live == 0)
        FreeBlocks();
}

void NodeArena::FreeBlocks()
{
    for (const Block &block : blocks) {
#if defined(TICKORA_ADDRESS_SANITIZER)
        __lsan_unregister_root_region(block.start, block.size);
#endif
        ::munmap(block.start, block.size);
    }
    blocks.clear();
    next = end = nullptr;
}

bool NodeArena::Release()
{
    if (live != 0)
        return false;
    FreeBlocks();
    return true;
}

void NodeArena::Reserve(std::size_t size)
{
    if (size <= static_cast<std::size_t>(end - next))
        return;
    const std::size_t blockSize = RoundUp(size > kBlock ? size : kBlock, kHugePage);
    blocks.reserve(blocks.size() + 1);
    char *block = MapBlock(blockSize);
    blocks.push_back({block, blockSize});
    next = block;
    end = block + blockSize;
}

void *NodeArena::Allocate(std::size_t size)
{
    // Texts leave `next` anywhere; an object starts at the heap's alignment, its header of
    // `head` bytes just before it.
    constexpr std::size_t head = sizeof(Header);
    auto skip = [this] {
        const auto at = reinterpret_cast<std::uintptr_t>(next) + head;
        return head + (kAlign - at % kAlign) % kAlign;
    };
    std::size_t before = skip();
    const auto room = static_cast<std::size_t>(end - next);
    if (before > room || size > room - before) {
        Reserve(kAlign + head + size); // a new block
        before = skip();
    }
    void *p = next + before;
    next += before + size;
    ++live;
    return p;
}

char *NodeArena::AllocateText(std::size_t size)
{
    Reserve(size);
    char *p = next;
    next += size;
    return p;
}

NodeArena *NodeArena::Current()
{
    return current;
}

bool NodeArena::Holds(const void *p) const
{
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    // The newest block first: a node being read lies there.
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        const auto start = reinterpret_cast<std::uintptr_t>(block->start);
        if (at >= start && at - start < block->size)
            return true;
    }
    return false;
}

NodeArena::Scope::Scope(NodeArena &arena) : previous(current)
{
    current = &arena;
}

NodeArena::Scope::~Scope()
{
    current = previous;
}

void *ArenaObject::operator new(std::size_t size)
{
    NodeArena *arena = current;
    void *p = arena ? arena->Allocate(size)
                    : static_cast<char *>(::operator new(kHeapHead + size)) + kHeapHead;
    Header *header = static_cast<Header *>(p) - 1;
    header->arena = arena;
    return p;
}

void ArenaObject::operator delete(void *p) noexcept
{
    if (!p)
        return;
    Header *header = static_cast<Header *>(p) - 1;
    if (header->arena)
        header->arena->Forget();
    else
        ::operator delete(static_cast<char *>(p) - kHeapHead);
}

} // namespace tickora
