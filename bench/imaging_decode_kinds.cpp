// Decoding the two ends of what users put in the picture folder: a realistic
// character picture (flat colours and hard edges on a transparent ground, which
// compresses well) and random noise (nothing to compress, the worst case).

#include <benchmark/benchmark.h>

#include "bench/support/bench_pictures.h"
#include "platform/imaging/picture_decoder.h"

namespace {

void decode(benchmark::State& state, const benchpictures::Bytes& bytes) {
    state.counters["png_bytes"] = double(bytes.size());
    for (auto _ : state) {
        imaging::Pixels pixels = imaging::decode(bytes);
        if (!pixels)
            state.SkipWithError("did not decode");
        benchmark::DoNotOptimize(pixels.surface());
    }
}

void decodeFlatCharacter(benchmark::State& state) {
    decode(state, benchpictures::picturePng(benchpictures::Kind::Flat, int(state.range(0)), 0));
}
BENCHMARK(decodeFlatCharacter)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void decodeNoise(benchmark::State& state) {
    decode(state, benchpictures::picturePng(benchpictures::Kind::Noise, int(state.range(0)), 0));
}
BENCHMARK(decodeNoise)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
