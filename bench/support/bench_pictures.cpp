#include "bench/support/bench_pictures.h"

namespace benchpictures {
namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bytes finishPng(cairo_surface_t* surface) {
    Bytes bytes;
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

cairo_surface_t* portraitSurface(int side) {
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
    return surface;
}

Bytes portraitPng(int side) { return finishPng(portraitSurface(side)); }

void writePortrait(const std::filesystem::path& path, int side) {
    std::filesystem::create_directories(path.parent_path());
    cairo_surface_t* surface = portraitSurface(side);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

}  // namespace benchpictures
