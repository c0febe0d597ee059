// Decoding a character-sized PNG with soft alpha: the first step of every ban or pick.

#include <benchmark/benchmark.h>

#include "bench/support/bench_pictures.h"
#include "platform/imaging/picture_decoder.h"

namespace {

void decodePng(benchmark::State& state) {
    const auto bytes = benchpictures::portraitPng(int(state.range(0)));
    for (auto _ : state) {
        imaging::Pixels pixels = imaging::decode(bytes);
        if (!pixels)
            state.SkipWithError("did not decode");
        benchmark::DoNotOptimize(pixels.surface());
    }
}
BENCHMARK(decodePng)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
