#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "platform/imaging/decoded_picture.h"
#include "platform/imaging/picture_decoder.h"
#include "platform/imaging/uncleared_surface.h"

namespace imaging {
namespace {

using detail::OwnedSurface;

// A copy of the source scaled by (sx, sy) into a new surface of width x height.
OwnedSurface scaledCopy(cairo_surface_t* source, double sx, double sy, int width, int height) {
    // The paint below writes every pixel of the copy.
    OwnedSurface copy = unclearedSurface(width, height);
    if (!copy)
        return nullptr;
    cairo_t* cr = cairo_create(copy.get());
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

// Brings the source to within a factor 0.75 of the target size along both axes,
// where cairo's GOOD filter is a plain bilinear one. Below that factor GOOD
// convolves with a wide kernel, which costs several milliseconds per picture.
// Halving is exact (a bilinear sample between four pixels is their average); a
// last factor between one half and 0.75 is taken by enlarging to twice the target
// and halving, which filters as smoothly.
OwnedSurface reducedFor(cairo_surface_t* source, double width, double height) {
    OwnedSurface reduced;
    cairo_surface_t* current = source;
    const auto step = [&](OwnedSurface next) {
        if (!next)
            return false;
        reduced = std::move(next);
        current = reduced.get();
        return true;
    };
    for (;;) {
        const int w = cairo_image_surface_get_width(current);
        const int h = cairo_image_surface_get_height(current);
        const bool halveX = width * 2 < w;
        const bool halveY = height * 2 < h;
        if (!halveX && !halveY)
            break;
        if (!step(scaledCopy(current, halveX ? 0.5 : 1, halveY ? 0.5 : 1, halveX ? (w + 1) / 2 : w,
                             halveY ? (h + 1) / 2 : h)))
            return reduced;
    }
    const int w = cairo_image_surface_get_width(current);
    const int h = cairo_image_surface_get_height(current);
    const bool tightX = width < 0.75 * w;
    const bool tightY = height < 0.75 * h;
    if (!tightX && !tightY)
        return reduced;
    const int doubleW = tightX ? int(std::ceil(width * 2)) : w;
    const int doubleH = tightY ? int(std::ceil(height * 2)) : h;
    if (step(scaledCopy(current, double(doubleW) / w, double(doubleH) / h, doubleW, doubleH)))
        step(scaledCopy(current, tightX ? 0.5 : 1, tightY ? 0.5 : 1, tightX ? (doubleW + 1) / 2 : doubleW,
                        tightY ? (doubleH + 1) / 2 : doubleH));
    return reduced;
}

bool drawable(cairo_t* cr, cairo_surface_t* source, double x, double y, double width, double height) {
    if (cr == nullptr || source == nullptr || cairo_surface_status(source) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    return cairo_image_surface_get_width(source) > 0 && cairo_image_surface_get_height(source) > 0 &&
           std::isfinite(x) && std::isfinite(y) && std::isfinite(width) && std::isfinite(height) && width != 0 &&
           height != 0;
}

// The drawn surface, already within a factor 0.75 of the rectangle, filtered in.
void paintInto(cairo_t* cr, cairo_surface_t* drawn, double x, double y, double width, double height) {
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

// A picture is drawn at the sizes of the few boxes that show it: a team logo is
// on the desk, both overlays and a score window at once.
constexpr std::size_t KeptSizes = 8;

// The picture's reduction for the size, made on the first draw at that size; the
// picture's own surface when none is needed or it cannot be made. Under the
// picture's lock, which the caller holds while it draws.
cairo_surface_t* keptReduction(detail::DecodedPicture& picture, double width, double height) {
    auto& kept = picture.reductions;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->width == width && it->height == height) {
            std::rotate(kept.begin(), it, it + 1);
            return kept.front().surface.get();
        }
    }
    OwnedSurface reduced = reducedFor(picture.surface.get(), width, height);
    if (!reduced)
        return picture.surface.get();
    if (kept.size() >= KeptSizes)
        kept.pop_back();
    kept.insert(kept.begin(), detail::KeptReduction{width, height, std::move(reduced)});
    return kept.front().surface.get();
}

}  // namespace

void drawScaled(cairo_t* cr, cairo_surface_t* source, double x, double y, double width, double height) {
    if (!drawable(cr, source, x, y, width, height))
        return;
    // When the reduction fails for want of memory, GOOD alone still draws it, only slower.
    OwnedSurface reduced = reducedFor(source, std::abs(width), std::abs(height));
    paintInto(cr, reduced ? reduced.get() : source, x, y, width, height);
}

void drawScaled(cairo_t* cr, const Pixels& picture, double x, double y, double width, double height) {
    detail::DecodedPicture* decoded = picture.decoded();
    if (decoded == nullptr || !drawable(cr, decoded->surface.get(), x, y, width, height))
        return;
    std::lock_guard guard(decoded->reductionsLock);
    paintInto(cr, keptReduction(*decoded, std::abs(width), std::abs(height)), x, y, width, height);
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
