#include <cmath>
#include <memory>

#include "platform/imaging/picture_decoder.h"

namespace imaging {
namespace {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using OwnedSurface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// Half the size along the marked axes: a bilinear sample exactly between four
// pixels is their average.
OwnedSurface halved(cairo_surface_t* source, bool alongX, bool alongY) {
    const int w = cairo_image_surface_get_width(source);
    const int h = cairo_image_surface_get_height(source);
    OwnedSurface half(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, alongX ? (w + 1) / 2 : w,
                                                 alongY ? (h + 1) / 2 : h));
    if (cairo_surface_status(half.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_t* cr = cairo_create(half.get());
    cairo_scale(cr, alongX ? 0.5 : 1.0, alongY ? 0.5 : 1.0);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return half;
}

}  // namespace

void drawScaled(cairo_t* cr, cairo_surface_t* source, double x, double y, double width, double height) {
    if (cr == nullptr || source == nullptr || cairo_surface_status(source) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE)
        return;
    if (cairo_image_surface_get_width(source) <= 0 || cairo_image_surface_get_height(source) <= 0 ||
        !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height) || width == 0 ||
        height == 0)
        return;

    // GOOD shrinking by a large factor convolves with a wide kernel, which costs
    // many milliseconds per picture; halving first with exact averages is cheap and
    // just as smooth, and leaves GOOD a factor above one half.
    OwnedSurface smaller;
    cairo_surface_t* drawn = source;
    for (;;) {
        const bool alongX = std::abs(width) * 2 < cairo_image_surface_get_width(drawn);
        const bool alongY = std::abs(height) * 2 < cairo_image_surface_get_height(drawn);
        if (!alongX && !alongY)
            break;
        OwnedSurface next = halved(drawn, alongX, alongY);
        if (!next)
            break;  // GOOD alone still draws it, only slower
        smaller = std::move(next);
        drawn = smaller.get();
    }

    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / cairo_image_surface_get_width(drawn), height / cairo_image_surface_get_height(drawn));
    cairo_set_source_surface(cr, drawn, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    // Padding keeps the picture's edge pixels whole instead of fading them into
    // the transparent outside when they are filtered.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_paint(cr);
    cairo_restore(cr);
}

Placement fitCentered(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return {};
    // Products and quotients in double, truncated: no overflow for any int sizes.
    double w = pictureWidth;
    double h = pictureHeight;
    if (w > boxWidth) {
        h = std::trunc(h * boxWidth / w);
        w = boxWidth;
    }
    if (h > boxHeight) {
        w = std::trunc(w * boxHeight / h);
        h = boxHeight;
    }
    Placement place;
    place.width = int(w);
    place.height = int(h);
    place.x = int((double(boxWidth) - w) / 2.0);
    place.y = int((double(boxHeight) - h) / 2.0);
    return place;
}

}  // namespace imaging
