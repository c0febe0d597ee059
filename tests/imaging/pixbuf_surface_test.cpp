// Straight RGBA to premultiplied ARGB: every colour under every alpha, for rows of
// every length that groups of pixels leave a remainder of, converted where the
// pixbuf lies and into a surface of its own.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/imaging/pixbuf_surface.h"

namespace {

// Exact rounding of c * a / 255; a product of bytes is never a half-way case.
std::uint32_t times(int c, int a) { return std::uint32_t((c * a * 2 + 255) / 510); }

int red(int c) { return c; }
int green(int c) { return 255 - c; }
int blue(int c) { return (c * 7 + 3) & 0xFF; }

enum class Layout { InPlace, Copied };

constexpr int Pairs = 256 * 256;

// Pixel i holds colour (first + i) % 256 under alpha (first + i) / 256.
GdkPixbuf* pairsFrom(int first, int count, int width, Layout layout) {
    const int height = (count + width - 1) / width;
    const int stride = width * 4 + (layout == Layout::Copied ? 12 : 0);
    auto* data = static_cast<guint8*>(g_malloc0(std::size_t(stride) * std::size_t(height)));
    for (int i = 0; i < count; ++i) {
        guint8* p = data + std::ptrdiff_t(i / width) * stride + std::ptrdiff_t(i % width) * 4;
        const int c = (first + i) % 256, a = (first + i) / 256;
        p[0] = guint8(red(c));
        p[1] = guint8(green(c));
        p[2] = guint8(blue(c));
        p[3] = guint8(a);
    }
    return gdk_pixbuf_new_from_data(data, GDK_COLORSPACE_RGB, TRUE, 8, width, height, stride,
                                    [](guchar* pixels, gpointer) { g_free(pixels); }, nullptr);
}

TEST(PixbufSurface, PremultipliesEveryColourAndAlphaExactlyAtEveryRowLength) {
    for (Layout layout : {Layout::InPlace, Layout::Copied})
        for (int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 255, 256}) {
            SCOPED_TRACE(std::string(layout == Layout::InPlace ? "in place" : "copied") + ", width " +
                         std::to_string(width));
            // Narrow rows take several pictures: a surface is at most 32767 rows high.
            const int perPicture = std::min(Pairs, width * 16384);
            int wrong = 0;
            for (int first = 0; first < Pairs; first += perPicture) {
                const int count = std::min(perPicture, Pairs - first);
                GdkPixbuf* pixbuf = pairsFrom(first, count, width, layout);
                ASSERT_EQ(imaging::detail::convertibleInPlace(pixbuf), layout == Layout::InPlace);
                cairo_surface_t* surface = imaging::detail::surfaceFromPixbuf(pixbuf);
                g_object_unref(pixbuf);
                ASSERT_NE(surface, nullptr);
                cairo_surface_flush(surface);
                const unsigned char* data = cairo_image_surface_get_data(surface);
                const int stride = cairo_image_surface_get_stride(surface);
                for (int i = 0; i < count; ++i) {
                    std::uint32_t got;
                    std::memcpy(&got, data + std::ptrdiff_t(i / width) * stride + std::ptrdiff_t(i % width) * 4, 4);
                    const int c = (first + i) % 256, a = (first + i) / 256;
                    const std::uint32_t expected = std::uint32_t(a) << 24 | times(red(c), a) << 16 |
                                                   times(green(c), a) << 8 | times(blue(c), a);
                    if (got != expected && ++wrong <= 5)
                        ADD_FAILURE() << "colour " << c << " alpha " << a << ": " << std::hex << got
                                      << " instead of " << expected;
                }
                cairo_surface_destroy(surface);
            }
            EXPECT_EQ(wrong, 0);
        }
}

// Rows converted one at a time, as the decoder does while the loader fills them:
// a row's neighbours stay as they were.
TEST(PixbufSurface, ARowConvertedAloneLeavesTheOthers) {
    GdkPixbuf* pixbuf = pairsFrom(0, 7 * 3, 7, Layout::InPlace);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guint8* data = gdk_pixbuf_read_pixels(pixbuf);
    const std::vector<guint8> before(data, data + std::ptrdiff_t(stride) * 3);
    imaging::detail::convertRowInPlace(pixbuf, 1);
    EXPECT_EQ(std::memcmp(data, before.data(), std::size_t(stride)), 0);
    EXPECT_NE(std::memcmp(data + stride, before.data() + stride, std::size_t(stride)), 0);
    EXPECT_EQ(std::memcmp(data + 2 * stride, before.data() + 2 * stride, std::size_t(stride)), 0);
    g_object_unref(pixbuf);
}

}  // namespace
