/*
 * Draws test pictures with cairo and encodes them as PNG, in memory or straight to a file. There
 * are two families: a gradient disc, and the pictures chosen by Kind, where the photo-like one is
 * the flat figure reworked pixel by pixel and noise is written without any drawing. Side, kind and
 * seed alone decide the pixels, so runs can be compared. A function that returns a surface hands
 * it to its caller, who must destroy it or pass it to finishPng.
 */
#include "bench/support/bench_pictures.h"

#include <algorithm>
#include <cmath>

namespace benchpictures {
namespace {

// Coordinates are fractions of s, so the figure scales with the picture. The tint has seven steps:
// seed 10 gives 3/7 and a coat green of about 0.25. What no shape covers stays at alpha 0, which
// addGrainAndSoftAlpha relies on to tell ground from figure.
void flatFigure(cairo_t* cr, double s, unsigned seed) {
    const double tint = (seed % 7) / 7.0;
    cairo_set_source_rgb(cr, 0.15, 0.12 + 0.3 * tint, 0.3);  // coat
    cairo_move_to(cr, 0.2 * s, s);
    cairo_curve_to(cr, 0.2 * s, 0.55 * s, 0.8 * s, 0.55 * s, 0.8 * s, s);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.8, 0.7);  // face
    cairo_arc(cr, 0.5 * s, 0.38 * s, 0.17 * s, 0, 6.2832);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.35, 0.2 + 0.2 * tint, 0.1);  // hair
    // With y pointing down, the angles from pi to two pi are the upper half circle, and the fill
    // closes it with a straight line. Drawn after the face, it covers the top of it.
    cairo_arc(cr, 0.5 * s, 0.3 * s, 0.18 * s, 3.1416, 6.2832);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.1, 0.6);  // a translucent scarf
    // Lies between the face, which ends at 0.55, and the coat, which starts at about 0.66, so its
    // pixels really keep an alpha near 153.
    cairo_rectangle(cr, 0.3 * s, 0.55 * s, 0.4 * s, 0.06 * s);
    cairo_fill(cr);
}

// A linear congruential step that wraps modulo 2^32. The low eight bits are dropped because they
// repeat after short periods; the 24 left are just enough for the three colour bytes in fillNoise.
std::uint32_t nextRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// The flat figure under an alpha that fades at its edge, over a soft gradient, with
// grain on every pixel: what a photographed or painted portrait compresses like.
void addGrainAndSoftAlpha(cairo_surface_t* surface, int side, unsigned seed) {
    // Cairo must finish its pending drawing before the pixels are touched directly, and must be
    // told of the change afterwards with mark_dirty.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t random = 0x9E3779B9u ^ seed;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < side; ++x) {
            const double dx = (x - side / 2.0) / side, dy = (y - side / 2.0) / side;
            // Full alpha up to 0.1875 of the side from the centre, none from half the side on. At
            // side 256 that is 48 and 128 pixels; at 88 pixels the fade is 0.5.
            const double fade = std::clamp(1.6 - 3.2 * std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
            const std::uint32_t p = row[x];
            // From -12 to 12, drawn once a pixel and added to all three channels, so it changes
            // brightness rather than hue.
            const int grain = int(nextRandom(random) % 25) - 12;
            const auto channel = [&](int shift, int ground) {
                // ARGB32 holds colours premultiplied by alpha, so they are divided back first: a
                // scarf red of 138 at alpha 153 becomes 230. Alpha 0 takes the ground colour
                // instead, which also avoids a division by zero.
                const int c = p >> 24 ? int((p >> shift) & 0xFF) * 255 / int(p >> 24) : ground;
                return std::clamp(c + grain, 0, 255);
            };
            const std::uint32_t a = std::uint32_t(fade * 255 + 0.5);
            // Premultiplies again with the new alpha: 230 at alpha 128 becomes 115. No channel can
            // exceed alpha, as the format requires.
            const auto pre = [&](int c) { return std::uint32_t(c) * a / 255; };
            row[x] = a << 24 | pre(channel(16, 90 + y * 60 / side)) << 16 | pre(channel(8, 110)) << 8 |
                     pre(channel(0, 150 - x * 60 / side));
        }
    }
    cairo_surface_mark_dirty(surface);
}

void fillNoise(cairo_surface_t* surface, int side, unsigned seed) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t random = 12345u + seed * 7919u;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        // With alpha at 255, any colour bits form a valid premultiplied pixel.
        for (int x = 0; x < side; ++x)
            row[x] = 0xFF000000u | (nextRandom(random) & 0xFFFFFFu);
    }
    cairo_surface_mark_dirty(surface);
}

// Cairo hands over the PNG in successive pieces, so each is added at the end of the Bytes that
// finishPng passes as closure.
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
    // The disc leaves a transparent margin: at side 200 the radius is 90, so 10 pixels stay free
    // at each edge.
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

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Flat: return "flat";
    case Kind::PhotoLike: return "photo-like";
    case Kind::Noise: return "noise";
    }
    return "?";
}

cairo_surface_t* pictureSurface(Kind kind, int side, unsigned seed) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    // Noise overwrites every pixel, so drawing the figure first would be wasted.
    if (kind == Kind::Noise) {
        fillNoise(surface, side, seed);
        return surface;
    }
    cairo_t* cr = cairo_create(surface);
    flatFigure(cr, side, seed);
    // The context goes before the pixels are reworked directly; the surface lives on and belongs
    // to the caller.
    cairo_destroy(cr);
    if (kind == Kind::PhotoLike)
        addGrainAndSoftAlpha(surface, side, seed);
    return surface;
}

Bytes picturePng(Kind kind, int side, unsigned seed) { return finishPng(pictureSurface(kind, side, seed)); }

void writePicture(const std::filesystem::path& path, Kind kind, int side, unsigned seed) {
    std::filesystem::create_directories(path.parent_path());
    cairo_surface_t* surface = pictureSurface(kind, side, seed);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

}  // namespace benchpictures
