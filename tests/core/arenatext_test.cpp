// A node's compact text field: where a read puts its characters (the arena the node lies in, or
// a buffer of its own), and that edits, copies and failed reads after that keep every text whole
// once the arena has gone.
#include "core/archivereader.h"
#include "core/archivewriter.h"
#include "core/arenatext.h"
#include "core/nodearena.h"
#include "support/readersource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tickora {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Holder : ArenaObject {
    ArenaText text;
};

// The wide (UTF-16) form of `units` units of 'a', 0xE9 and 0x65E5 in turn.
Bytes Wide(std::uint32_t units)
{
    Bytes out = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF};
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(units >> shift));
    const std::uint16_t cycle[] = {'a', 0xE9, 0x65E5};
    for (std::uint32_t i = 0; i < units; ++i) {
        out.push_back(static_cast<std::uint8_t>(cycle[i % 3] & 0xFF));
        out.push_back(static_cast<std::uint8_t>(cycle[i % 3] >> 8));
    }
    return out;
}

TEST(ArenaTextTest, ReadTextsOutliveTheArenaThroughEditsAndCopies)
{
    struct Case {
        const char *what;
        Bytes bytes;
        bool inArena; // for a field that lies in the arena
    };
    auto narrow = [](std::size_t n) {
        ArchiveWriter w;
        w.WriteString(std::string(n, 'x'));
        return w.TakeBytes();
    };
    const Case cases[] = {
        {"empty", narrow(0), false},
        {"short", narrow(7), true},
        {"longest kept in the arena", narrow(ArenaText::kArenaMax), true},
        {"one byte longer", narrow(ArenaText::kArenaMax + 1), false},
        {"longer than the reader's window", narrow(300000), false},
        {"short wide", Wide(5), true},
        {"long wide", Wide(200000), false},
    };
    for (bool fromSource : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fromSource ? ", from a source" : ""));
            const std::string expected = ArchiveReader(c.bytes).ReadString();
            // The bytes hold the text twice: one read from a source refills its window.
            Bytes twice = c.bytes;
            twice.insert(twice.end(), c.bytes.begin(), c.bytes.end());
            std::unique_ptr<ArchiveReader> reader = fromSource
                ? std::make_unique<ArchiveReader>(BytesSource(twice, 1000), twice.size())
                : std::make_unique<ArchiveReader>(twice);

            auto arena = std::make_unique<NodeArena>();
            std::unique_ptr<Holder> placed;
            Holder onHeap;
            {
                NodeArena::Scope scope(*arena);
                placed = std::make_unique<Holder>();
                placed->text = "was here";
                reader->String("text", placed->text);
                // A field outside the arena never points into it, even while its scope is open.
                reader->String("text", onHeap.text);
            }
            ASSERT_TRUE(reader->Ok()) << reader->Error();
            EXPECT_EQ(placed->text, expected);
            EXPECT_EQ(onHeap.text, expected);
            EXPECT_EQ(arena->Holds(placed->text.data()), c.inArena);
            EXPECT_FALSE(arena->Holds(onHeap.text.data()));

            const ArenaText copy = placed->text;
            Holder edited;
            edited.text = placed->text;
            placed->text = placed->text.str() + " and more"; // an edit grows the field
            EXPECT_EQ(placed->text, expected + " and more");
            placed->text = placed->text.view().substr(0, 3); // and shrinks it again
            EXPECT_EQ(placed->text, (expected + " and more").substr(0, 3));

            placed.reset();
            EXPECT_TRUE(arena->Release());
            arena.reset();
            EXPECT_EQ(copy, expected);
            EXPECT_EQ(edited.text, expected);
            EXPECT_EQ(onHeap.text, expected);
        }
    }
}

// A read that fails (a source that ends inside the text) leaves the field as it was, whether it
// held a text of its own, a literal or nothing.
TEST(ArenaTextTest, AFailedReadLeavesTheField)
{
    ArchiveWriter w;
    w.WriteString(std::string(50, 'y'));
    w.WriteString(std::string(400000, 'z'));
    const Bytes bytes = w.TakeBytes();
    for (std::size_t cut : {std::size_t(20), bytes.size() - 10}) {
        for (const char *before : {"", "Arial", "a text of its own, longer than a few bytes"}) {
            SCOPED_TRACE(std::to_string(cut) + " " + before);
            ArchiveReader r(BytesSource(bytes, bytes.size(), cut), bytes.size());
            NodeArena arena;
            NodeArena::Scope scope(arena);
            auto holder = std::make_unique<Holder>();
            ArenaText field = *before == 'A' ? ArenaText::Literal(before) : ArenaText(before);
            holder->text = field;
            while (r.Ok()) {
                holder->text = field;
                r.String("text", holder->text);
            }
            EXPECT_NE(r.Error().find("ends inside"), std::string::npos) << r.Error();
            EXPECT_EQ(holder->text, before);
        }
    }
}

} // namespace
} // namespace tickora
