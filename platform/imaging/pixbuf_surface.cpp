#include "platform/imaging/pixbuf_surface.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Two pixels, one channel in each 16-bit lane, blue and red swapped: c * a + 0x80
// never exceeds 16 bits, and taking the high half of its product with 257 rounds
// exactly as premultiply does. Alpha comes out wrong here and is put back whole.
inline __m128i premultiplyTwo(__m128i rgba16) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i bgra = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba16, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(bgra, alpha), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

inline __m128i premultiplyFour(__m128i rgba) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i converted = _mm_packus_epi16(premultiplyTwo(_mm_unpacklo_epi8(rgba, zero)),
                                               premultiplyTwo(_mm_unpackhi_epi8(rgba, zero)));
    const __m128i alphaBytes = _mm_set1_epi32(int(0xFF000000u));
    return _mm_or_si128(_mm_andnot_si128(alphaBytes, converted), _mm_and_si128(alphaBytes, rgba));
}
#endif

// From RGBA bytes to premultiplied ARGB words; in and out may be the same row.
void convertRgbaPixels(const guint8* in, std::uint32_t* out, int width) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + std::ptrdiff_t(x) * 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), premultiplyFour(four));
    }
#endif
    for (; x < width; ++x) {
        std::uint32_t p;
        std::memcpy(&p, in + std::ptrdiff_t(x) * 4, 4);
        out[x] = fromRgbaWord(p);
    }
}

void convertRgbRow(const guint8* in, std::uint32_t* out, int width) {
    for (int x = 0; x < width; ++x, in += 3)
        out[x] = 0xFF000000u | (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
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
            convertRgbaPixels(in, out, width);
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
    guint8* at = data + std::ptrdiff_t(row) * gdk_pixbuf_get_rowstride(pixbuf);
    convertRgbaPixels(at, reinterpret_cast<std::uint32_t*>(at), gdk_pixbuf_get_width(pixbuf));
}

cairo_surface_t* surfaceOnConvertedPixbuf(GdkPixbuf* pixbuf) {
    cairo_surface_t* surface = surfaceOn(pixbuf);
    if (surface)
        cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace imaging::detail
