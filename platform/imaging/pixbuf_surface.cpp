#include "platform/imaging/pixbuf_surface.h"

#include <cstdint>

namespace imaging::detail {
namespace {

// Exact rounding of c * a / 255.
inline std::uint32_t premultiply(std::uint32_t c, std::uint32_t a) {
    const std::uint32_t t = c * a + 0x80;
    return ((t >> 8) + t) >> 8;
}

// One loop per layout, so that the compiler can vectorise it.
template <int Channels>
void convertRow(const guint8* in, std::uint32_t* out, int width) {
    for (int x = 0; x < width; ++x, in += Channels) {
        const std::uint32_t a = Channels == 4 ? in[3] : 0xFF;
        out[x] = (a << 24) | (premultiply(in[0], a) << 16) | (premultiply(in[1], a) << 8) | premultiply(in[2], a);
    }
}

}  // namespace

cairo_surface_t* surfaceFromPixbuf(const GdkPixbuf* pixbuf) {
    if (pixbuf == nullptr || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB ||
        gdk_pixbuf_get_bits_per_sample(pixbuf) != 8)
        return nullptr;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (width <= 0 || height <= 0 || channels != (alpha ? 4 : 3))
        return nullptr;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    const guint8* from = gdk_pixbuf_read_pixels(pixbuf);
    const int fromStride = gdk_pixbuf_get_rowstride(pixbuf);
    unsigned char* to = cairo_image_surface_get_data(surface);
    const int toStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const guint8* in = from + std::ptrdiff_t(y) * fromStride;
        auto* out = reinterpret_cast<std::uint32_t*>(to + std::ptrdiff_t(y) * toStride);
        if (alpha)
            convertRow<4>(in, out, width);
        else
            convertRow<3>(in, out, width);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace imaging::detail
