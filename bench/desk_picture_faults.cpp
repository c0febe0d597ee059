// What a ban costs in fresh memory: page faults and time per new 1024² picture in a
// slot, headless, loaded back to back (the heap's freed pages reused hot), beside
// the same with the free pages given back to the system before each load, as the
// program did after every freed picture (each load then faults in and clears all
// of its buffers anew).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <string>

#include "bench/support/bench_pictures.h"
#include "bench/support/bench_program.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"

namespace {

namespace drive = runtime::testing;
using benchpictures::Kind;

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

enum class Heap { KeptHot, ReturnedBeforeEachLoad };

void BM_BanFaults(benchmark::State& state) {
    bench::Program program;
    const Kind kind = Kind(state.range(0));
    const Heap heap = Heap(state.range(1));
    benchpictures::writePicture(program.file("surban", "zqj作曲家"), kind, 1024, 1);
    benchpictures::writePicture(program.file("surban", "zss咒术师"), kind, 1024, 2);
    bool first = true;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runtime::writeProperty({"ControlDesk", "bans11"}, runtime::Text, first ? "zqj" : "zss");
        first = !first;
#if defined(__GLIBC__)
        if (heap == Heap::ReturnedBeforeEachLoad)
            malloc_trim(0);
#endif
        const long before = minorFaults();
        state.ResumeTiming();
        drive::pressKey({"ControlDesk", "bans11"}, 13);
        state.PauseTiming();
        faults += minorFaults() - before;
        state.ResumeTiming();
    }
    state.counters["faults_per_load"] = double(faults) / double(state.iterations());
    state.SetLabel(std::string(benchpictures::kindName(kind)) +
                   (heap == Heap::KeptHot ? " 1024px, heap kept hot" : " 1024px, pages returned before each"));
}
BENCHMARK(BM_BanFaults)
    ->ArgsProduct({{int(Kind::PhotoLike), int(Kind::Noise)}, {int(Heap::KeptHot), int(Heap::ReturnedBeforeEachLoad)}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
