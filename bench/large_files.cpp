// The steps of tickora-cli's file commands on the large projects of bench/files.sh, one at a
// time: loading, saving, emitting the page and closing the document. Time per headline should
// stay flat from 10,000 to 100,000 headlines; throughput is reported as bytes/s of the file (or,
// for the page, of the page).
#include "bench/files/bigproject.h"
#include "content/headlesssession.h"

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <string>
#include <vector>

namespace tickora {
namespace {

void PerHeadline(benchmark::State &state, long headlines)
{
    state.counters["headlines"] = static_cast<double>(headlines);
    state.counters["per_headline"] = benchmark::Counter(
        static_cast<double>(headlines),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Bytes the heap hands out at this moment (0 where the C library cannot tell).
double HeapInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

bool Load(benchmark::State &state, Document &doc, const std::vector<std::uint8_t> &bytes)
{
    std::string error;
    if (doc.LoadFromBytes(bytes, &error))
        return true;
    state.SkipWithError(error.c_str());
    return false;
}

void BM_LoadFile(benchmark::State &state)
{
    HeadlessSession s;
    const std::vector<std::uint8_t> bytes = MakeHeadlinesProject(*s.doc, state.range(0));
    double heap = 0;
    for (auto _ : state) {
        // Emptying the previous tree is the closing benchmark's business.
        state.PauseTiming();
        s.doc->DeleteContents();
        const double before = HeapInUse();
        state.ResumeTiming();
        if (!Load(state, *s.doc, bytes))
            break;
        state.PauseTiming();
        heap = HeapInUse() - before;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    PerHeadline(state, state.range(0));
    // What the loaded tree holds, per headline and against the file's size.
    state.counters["heap_per_headline"] = heap / static_cast<double>(state.range(0));
    state.counters["heap_x_file"] = heap / static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SaveFile(benchmark::State &state)
{
    HeadlessSession s;
    const std::vector<std::uint8_t> bytes = MakeHeadlinesProject(*s.doc, state.range(0));
    if (!Load(state, *s.doc, bytes))
        return;
    for (auto _ : state) {
        std::vector<std::uint8_t> out = s.doc->SaveToBytes();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    PerHeadline(state, state.range(0));
}
BENCHMARK(BM_SaveFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_EmitPage(benchmark::State &state)
{
    HeadlessSession s;
    const std::vector<std::uint8_t> bytes = MakeHeadlinesProject(*s.doc, state.range(0));
    if (!Load(state, *s.doc, bytes))
        return;
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        const std::string page = s.doc->WritePage(0);
        pageBytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pageBytes));
    PerHeadline(state, state.range(0));
}
BENCHMARK(BM_EmitPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CloseFile(benchmark::State &state)
{
    HeadlessSession s;
    const std::vector<std::uint8_t> bytes = MakeHeadlinesProject(*s.doc, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        if (!Load(state, *s.doc, bytes))
            break;
        state.ResumeTiming();
        s.doc->DeleteContents();
    }
    PerHeadline(state, state.range(0));
}
BENCHMARK(BM_CloseFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tickora

BENCHMARK_MAIN();
