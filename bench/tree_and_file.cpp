// Loading and saving a large project, and the tree commands on it. The tree commands run on
// trees of several sizes: their cost must stay flat as the number of other headlines grows.
#include "content/headlesssession.h"
#include "content/nodekinds.h"
#include "core/itemtree.h"
#include "core/node.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tickora {
namespace {

using Session = HeadlessSession;

TreeItem *AddNode(Document &doc, TreeItem *parent, std::int32_t code, bool withDefaults)
{
    std::unique_ptr<Node> node = doc.CreateObject(parent->GetNode(), code);
    if (!node)
        return nullptr;
    return node.release()->InsertIntoTree(&doc, withDefaults, parent, ItemTree::Last);
}

// A blank project grown to `headlines` headlines and, when asked, an events list whose first
// event holds `actions` actions of every kind in turn.
void BuildProject(Document &doc, int headlines, int actions)
{
    doc.OnNewDocument();
    TreeItem *root = doc.Tree().RootItem();
    for (int i = doc.CountChildren(root, KindHeadline); i < headlines; ++i) {
        TreeItem *item = AddNode(doc, root, KindHeadline, true);
        item->GetNode()->name = "Headline " + std::to_string(i);
    }
    if (actions <= 0)
        return;
    TreeItem *events = AddNode(doc, root, KindProjectEvents, true);
    if (!events || !events->FirstChild()) {
        std::abort();
    }
    TreeItem *event = events->FirstChild();
    const std::int32_t kinds[] = {2, 3, 4, 5, 6, 7, 9, 10, 11};
    for (int i = 0; i < actions; ++i) {
        if (!AddNode(doc, event, kinds[i % 9], true))
            std::abort();
    }
}

void BM_SaveProject(benchmark::State &state)
{
    Session s;
    BuildProject(*s.doc, 10000, 1000);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> out = s.doc->SaveToBytes();
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["fileBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State &state)
{
    Session s;
    BuildProject(*s.doc, 10000, 1000);
    const std::vector<std::uint8_t> bytes = s.doc->SaveToBytes();
    for (auto _ : state) {
        std::string error;
        if (!s.doc->LoadFromBytes(bytes, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["fileBytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

// The middle headline of a project of state.range(0) headlines is selected.
TreeItem *SelectMiddle(Document &doc)
{
    TreeItem *root = doc.Tree().RootItem();
    TreeItem *middle = root->Child(root->ChildCount() / 2);
    doc.Tree().Select(middle);
    return middle;
}

// New after the selected headline, then Delete of the new one: the tree ends as it began.
void BM_NewThenDelete(benchmark::State &state)
{
    Session s;
    BuildProject(*s.doc, static_cast<int>(state.range(0)), 1000);
    TreeItem *middle = SelectMiddle(*s.doc);
    for (auto _ : state) {
        s.doc->OnEditNew();
        s.doc->OnEditDelete();
        s.doc->Tree().Select(middle);
    }
}
BENCHMARK(BM_NewThenDelete)->Arg(1000)->Arg(10000)->Arg(100000);

// Move Down, then Move Up: the headline swaps with its neighbour and back.
void BM_MoveDownThenUp(benchmark::State &state)
{
    Session s;
    BuildProject(*s.doc, static_cast<int>(state.range(0)), 1000);
    SelectMiddle(*s.doc);
    for (auto _ : state) {
        s.doc->OnEditMoveDown();
        s.doc->OnEditMoveUp();
    }
}
BENCHMARK(BM_MoveDownThenUp)->Arg(1000)->Arg(10000)->Arg(100000);

// Move Down alone, over a run of at most 400 headlines, so the tree's shape hardly
// changes however many iterations run.
void BM_MoveDown(benchmark::State &state)
{
    Session s;
    BuildProject(*s.doc, static_cast<int>(state.range(0)), 1000);
    TreeItem *middle = SelectMiddle(*s.doc);
    int moved = 0;
    for (auto _ : state) {
        s.doc->OnEditMoveDown();
        if (++moved == 400) {
            state.PauseTiming();
            for (; moved > 0; --moved)
                s.doc->OnEditMoveUp();
            s.doc->Tree().Select(middle);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MoveDown)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace
} // namespace tickora

BENCHMARK_MAIN();
