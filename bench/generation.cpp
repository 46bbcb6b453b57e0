// Page generation for large projects: every headline an image headline with its own image file
// and a link, so each one looks its image up in a growing list. Time per headline must stay
// flat from 10,000 to 100,000 headlines; the page text's throughput is reported as bytes/s.
#include "content/headlesssession.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "core/oledate.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace tickora {
namespace {

using Session = HeadlessSession;

void BuildProject(Document &doc, int headlines, bool tokenize)
{
    doc.OnNewDocument();
    TreeItem *root = doc.Tree().RootItem();
    auto *project = dynamic_cast<ObjectProject *>(root->GetNode());
    project->tokenize = tokenize ? 1 : 0;
    project->bgImage = "images/background.gif";
    doc.DeleteNode(root->FirstChild(), false);
    const OleDate date = OleDateFromParts(2026, 6, 1);
    for (int i = 0; i < headlines; ++i) {
        auto *h = new ObjectHeadline(&doc, project);
        h->type = ObjectHeadline::TypeImage;
        h->image = "images/photo" + std::to_string(i) + ".gif";
        h->url = "news/story" + std::to_string(i) + ".html";
        h->status = "Story " + std::to_string(i);
        h->useExpiryDate = 1;
        h->expiryDate = date;
        h->InsertIntoTree(&doc, false, root, ItemTree::Last);
    }
}

void BM_WritePage(benchmark::State &state)
{
    const int headlines = static_cast<int>(state.range(0));
    Session s;
    BuildProject(*s.doc, headlines, state.range(1) != 0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = s.doc->WritePage(0);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["headlines"] = headlines;
    state.counters["page_bytes"] = static_cast<double>(bytes);
    // Seconds per headline (shown with the unit the counter scale picks).
    state.counters["per_headline"] = benchmark::Counter(
        headlines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_WritePage)
    ->ArgNames({"headlines", "tokenize"})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tickora

BENCHMARK_MAIN();
