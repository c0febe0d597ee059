// Pictures at and over the limits: a 16000x16000 PNG refused from its header, and
// an 8000x8000 one accepted, with the memory that its decoded picture keeps.

#include <benchmark/benchmark.h>

#include "platform/imaging/picture_decoder.h"
#include "tests/support/test_pictures.h"

namespace {

void BM_RefusedFromTheHeader16000(benchmark::State& state) {
    const testpictures::Bytes png = testpictures::hugePng(16000, 16000);
    for (auto _ : state) {
        imaging::Pixels pixels = imaging::decode(png);
        if (pixels)
            state.SkipWithError("a 16000x16000 picture was accepted");
    }
    state.counters["budget_ms"] = 5;
}
BENCHMARK(BM_RefusedFromTheHeader16000)->Unit(benchmark::kMillisecond);

void BM_Accepted8000(benchmark::State& state) {
    const testpictures::Bytes png = testpictures::hugePng(8000, 8000);
    double keptMegabytes = 0;
    for (auto _ : state) {
        imaging::Pixels pixels = imaging::decode(png);
        if (!pixels || pixels.width() != 8000 || pixels.height() != 8000) {
            state.SkipWithError("an 8000x8000 picture was refused or lost its size");
            break;
        }
        cairo_surface_t* kept = pixels.surface();
        keptMegabytes = double(cairo_image_surface_get_stride(kept)) * cairo_image_surface_get_height(kept) / (1 << 20);
    }
    state.counters["kept_MB"] = keptMegabytes;
    state.counters["budget_kept_MB"] = 16;
}
BENCHMARK(BM_Accepted8000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
