// The arena a loaded project's nodes and items live in: what a scope places there, and when the
// memory may go back.
#include "core/nodearena.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tickora {
namespace {

struct Item : ArenaObject {
    explicit Item(std::string t) : text(std::move(t)) {}
    virtual ~Item() = default;
    std::string text;
    char padding[200] = {};
};

TEST(NodeArena, PlacesWhatAScopeMakesAndGivesItBackWhenAllIsGone)
{
    NodeArena arena;
    std::vector<std::unique_ptr<Item>> items;
    {
        NodeArena::Scope scope(arena);
        for (int i = 0; i < 50000; ++i) // several blocks
            items.push_back(std::make_unique<Item>("item " + std::to_string(i)));
    }
    auto heap = std::make_unique<Item>("made outside the scope");
    EXPECT_EQ(arena.Live(), 50000u);
    EXPECT_EQ(items[49999]->text, "item 49999");

    items.erase(items.begin(), items.begin() + 100);
    EXPECT_EQ(arena.Live(), 49900u);
    EXPECT_FALSE(arena.Release()) << "blocks in use are kept";
    EXPECT_EQ(items[0]->text, "item 100");

    items.clear();
    EXPECT_TRUE(arena.Release());
    heap.reset(); // from the heap, as usual

    // The arena serves again after its release, and scopes nest.
    NodeArena other;
    {
        NodeArena::Scope outer(arena);
        items.push_back(std::make_unique<Item>("a"));
        {
            NodeArena::Scope inner(other);
            items.push_back(std::make_unique<Item>("b"));
        }
        items.push_back(std::make_unique<Item>("c"));
    }
    EXPECT_EQ(arena.Live(), 2u);
    EXPECT_EQ(other.Live(), 1u);
    items.clear();
    EXPECT_EQ(arena.Live(), 0u);
    EXPECT_EQ(other.Live(), 0u);
}

} // namespace
} // namespace tickora
