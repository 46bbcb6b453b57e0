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

// Every object carries a header saying where it came from: the arena, or the heap (null).
// Its size keeps the object itself at the heap's alignment.
struct alignas(alignof(std::max_align_t)) Header {
    NodeArena *arena;
};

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
    // Texts leave `next` anywhere; objects start at the heap's alignment.
    constexpr std::size_t align = alignof(std::max_align_t);
    const std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(next) % align) % align;
    const auto room = static_cast<std::size_t>(end - next);
    if (pad > room || size > room - pad)
        Reserve(size + pad); // a new block, which starts aligned
    else
        next += pad;
    void *p = next;
    next += size;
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
    const std::size_t total = sizeof(Header) + size;
    NodeArena *arena = current;
    void *p = arena ? arena->Allocate(total) : ::operator new(total);
    auto *header = static_cast<Header *>(p);
    header->arena = arena;
    return header + 1;
}

void ArenaObject::operator delete(void *p) noexcept
{
    if (!p)
        return;
    Header *header = static_cast<Header *>(p) - 1;
    if (header->arena)
        header->arena->Forget();
    else
        ::operator delete(header);
}

} // namespace tickora
