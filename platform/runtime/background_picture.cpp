#include "platform/runtime/background_picture.h"

#include "platform/imaging/picture_decoder.h"
#include "platform/win32/cairo_bridge.h"

namespace runtime::detail {

GdiObject prepareBackground(const FormDesc& form, int clientWidth, int clientHeight) {
    if (form.backgroundPicture.empty() || clientWidth <= 0 || clientHeight <= 0) return {};
    imaging::Pixels picture = imaging::decode(form.backgroundPicture);
    if (!picture) return {};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, clientWidth, clientHeight);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {};
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, form.background.r / 255.0, form.background.g / 255.0, form.background.b / 255.0);
    cairo_paint(cr);
    imaging::drawScaled(cr, picture.surface(), 0, 0, clientWidth, clientHeight);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    GdiObject bitmap(win32::bridge::bitmapFromSurface(surface));
    cairo_surface_destroy(surface);  // the bitmap holds its own reference
    return bitmap;
}

}  // namespace runtime::detail
