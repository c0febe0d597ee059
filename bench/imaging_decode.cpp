// Decoding a character-sized PNG with soft alpha: the first step of every ban or pick.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/imaging/picture_decoder.h"

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::vector<std::uint8_t> portraitPng(int side) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, side, side);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 0.9, 0.2, 0.1, 0.0);
    cairo_pattern_add_color_stop_rgba(gradient, 0.5, 0.2, 0.5, 0.9, 1.0);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.1, 0.9, 0.3, 0.6);
    cairo_set_source(cr, gradient);
    cairo_arc(cr, side / 2.0, side / 2.0, side * 0.45, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_destroy(cr);
    std::vector<std::uint8_t> bytes;
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

void decodePng(benchmark::State& state) {
    const auto bytes = portraitPng(int(state.range(0)));
    for (auto _ : state) {
        imaging::Pixels pixels = imaging::decode(bytes);
        if (!pixels)
            state.SkipWithError("did not decode");
        benchmark::DoNotOptimize(pixels.surface());
    }
}
BENCHMARK(decodePng)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
