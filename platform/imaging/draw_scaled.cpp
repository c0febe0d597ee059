#include <cmath>

#include "platform/imaging/picture_decoder.h"

namespace imaging {

void drawScaled(cairo_t* cr, cairo_surface_t* source, double x, double y, double width, double height) {
    if (cr == nullptr || source == nullptr || cairo_surface_status(source) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE)
        return;
    const int sourceWidth = cairo_image_surface_get_width(source);
    const int sourceHeight = cairo_image_surface_get_height(source);
    if (sourceWidth <= 0 || sourceHeight <= 0 || !std::isfinite(x) || !std::isfinite(y) ||
        !std::isfinite(width) || !std::isfinite(height) || width == 0 || height == 0)
        return;

    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / sourceWidth, height / sourceHeight);
    cairo_set_source_surface(cr, source, 0, 0);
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
