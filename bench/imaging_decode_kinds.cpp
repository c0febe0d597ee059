// Decoding the two ends of what users put in the picture folder: a realistic
// character picture (flat colours and hard edges on a transparent ground, which
// compresses well) and random noise (nothing to compress, the worst case).

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <random>

#include "bench/support/bench_pictures.h"
#include "platform/imaging/picture_decoder.h"

namespace {

cairo_surface_t* flatCharacter(int side) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    const double s = side;
    cairo_set_source_rgb(cr, 0.15, 0.12, 0.3);  // coat
    cairo_move_to(cr, 0.2 * s, s);
    cairo_curve_to(cr, 0.2 * s, 0.55 * s, 0.8 * s, 0.55 * s, 0.8 * s, s);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.8, 0.7);  // face
    cairo_arc(cr, 0.5 * s, 0.38 * s, 0.17 * s, 0, 6.2832);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.35, 0.2, 0.1);  // hair
    cairo_arc(cr, 0.5 * s, 0.3 * s, 0.18 * s, 3.1416, 6.2832);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.1, 0.6);  // a translucent scarf
    cairo_rectangle(cr, 0.3 * s, 0.55 * s, 0.4 * s, 0.06 * s);
    cairo_fill(cr);
    cairo_destroy(cr);
    return surface;
}

cairo_surface_t* noise(int side) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_surface_flush(surface);
    std::mt19937 random(7);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < side; ++x)
            row[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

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
    decode(state, benchpictures::finishPng(flatCharacter(int(state.range(0)))));
}
BENCHMARK(decodeFlatCharacter)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void decodeNoise(benchmark::State& state) { decode(state, benchpictures::finishPng(noise(int(state.range(0))))); }
BENCHMARK(decodeNoise)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
