#include "platform/imaging/pixbuf_surface.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace imaging::detail {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

// Exact rounding of c * a / 255.
inline std::uint32_t premultiply(std::uint32_t c, std::uint32_t a) {
    const std::uint32_t t = c * a + 0x80;
    return ((t >> 8) + t) >> 8;
}

// The same rounding for two channels at once, one in each 16-bit half: a product
// of two bytes plus 0x80 never carries out of its half.
inline std::uint32_t premultiplyPair(std::uint32_t pair, std::uint32_t a) {
    const std::uint32_t t = pair * a + 0x00800080u;
    return ((((t >> 8) & 0x00FF00FFu) + t) >> 8) & 0x00FF00FFu;
}

// One RGBA pixel, read as a little-endian word (R lowest), to premultiplied ARGB.
inline std::uint32_t fromRgbaWord(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    const std::uint32_t rb = premultiplyPair(p & 0x00FF00FFu, a);  // R low, B high
    const std::uint32_t g = premultiply((p >> 8) & 0xFF, a);
    return (a << 24) | ((rb & 0xFF) << 16) | (g << 8) | (rb >> 16);
}

// A row of 32-bit words converted where it lies: one load and one store per
// pixel at the same place, which the compiler vectorises.
void convertRgbaRowInPlace(std::uint32_t* row, int width) {
    for (int x = 0; x < width; ++x)
        row[x] = fromRgbaWord(row[x]);
}

void convertRgbRow(const guint8* in, std::uint32_t* out, int width) {
    for (int x = 0; x < width; ++x, in += 3)
        out[x] = 0xFF000000u | (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
}

void convertRgbaRow(const guint8* in, std::uint32_t* out, int width) {
    for (int x = 0; x < width; ++x, in += 4) {
        std::uint32_t p;
        std::memcpy(&p, in, 4);
        out[x] = fromRgbaWord(p);
    }
}

const cairo_user_data_key_t pixbufKey{};

void releasePixbuf(void* pixbuf) { g_object_unref(pixbuf); }

// A surface on the pixbuf's own memory: no second buffer of the picture's size to
// allocate, fault in and fill. The surface keeps the pixbuf.
cairo_surface_t* surfaceOn(GdkPixbuf* pixbuf) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(gdk_pixbuf_get_pixels(pixbuf), CAIRO_FORMAT_ARGB32,
                                            gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf),
                                            gdk_pixbuf_get_rowstride(pixbuf));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &pixbufKey, g_object_ref(pixbuf), releasePixbuf) !=
            CAIRO_STATUS_SUCCESS) {
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
            g_object_unref(pixbuf);  // the user data was not attached
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace

cairo_surface_t* surfaceFromPixbuf(GdkPixbuf* pixbuf) {
    if (pixbuf == nullptr || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB ||
        gdk_pixbuf_get_bits_per_sample(pixbuf) != 8)
        return nullptr;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (width <= 0 || height <= 0 || channels != (alpha ? 4 : 3))
        return nullptr;
    const int fromStride = gdk_pixbuf_get_rowstride(pixbuf);

    if (convertibleInPlace(pixbuf)) {
        for (int y = 0; y < height; ++y)
            convertRowInPlace(pixbuf, y);
        return surfaceOnConvertedPixbuf(pixbuf);
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    const guint8* from = gdk_pixbuf_read_pixels(pixbuf);
    unsigned char* to = cairo_image_surface_get_data(surface);
    const int toStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const guint8* in = from + std::ptrdiff_t(y) * fromStride;
        auto* out = reinterpret_cast<std::uint32_t*>(to + std::ptrdiff_t(y) * toStride);
        if (alpha)
            convertRgbaRow(in, out, width);
        else
            convertRgbRow(in, out, width);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

bool convertibleInPlace(const GdkPixbuf* pixbuf) {
    if (pixbuf == nullptr || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB ||
        gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || !gdk_pixbuf_get_has_alpha(pixbuf) ||
        gdk_pixbuf_get_n_channels(pixbuf) != 4)
        return false;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const guint8* data = gdk_pixbuf_read_pixels(pixbuf);
    return width > 0 && gdk_pixbuf_get_height(pixbuf) > 0 && data != nullptr &&
           reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint32_t) == 0 &&
           gdk_pixbuf_get_rowstride(pixbuf) == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
}

void convertRowInPlace(GdkPixbuf* pixbuf, int row) {
    guint8* data = gdk_pixbuf_get_pixels(pixbuf);
    convertRgbaRowInPlace(reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(row) * gdk_pixbuf_get_rowstride(pixbuf)),
                          gdk_pixbuf_get_width(pixbuf));
}

cairo_surface_t* surfaceOnConvertedPixbuf(GdkPixbuf* pixbuf) {
    cairo_surface_t* surface = surfaceOn(pixbuf);
    if (surface)
        cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace imaging::detail
