/*
 * Builds small encoded pictures in memory, so that tests need no files, and compares colours with
 * a tolerance. PNGs are drawn or written into a cairo surface and handed to pngOf, which encodes
 * and destroys it; other formats go through gdk-pixbuf. Each builder returns its bytes by value
 * and keeps nothing.
 */
#include "tests/gdiplus/test_images.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdlib>

namespace gdiplustest {
namespace {

// Cairo hands over the PNG in pieces, so each call adds to the end of the vector passed as
// closure.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Takes over the surface: the caller must not use or destroy it afterwards.
Bytes pngOf(cairo_surface_t* surface) {
    Bytes bytes;
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

}  // namespace

Bytes solidPng(int width, int height, std::uint32_t argb) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Cairo takes straight colour and premultiplies it when painting: 0x80FF0000 is red 1.0 at
    // alpha 128/255 and is stored as 0x80800000.
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return pngOf(surface);
}

Bytes checkerboardPng(int side) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_surface_flush(surface);
    for (int y = 0; y < side; ++y) {
        // The stride is in bytes, so it is added before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                     y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < side; ++x)
            row[x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    }
    cairo_surface_mark_dirty(surface);
    return pngOf(surface);
}

Bytes savedAs(const char* type, int width, int height, std::uint32_t rgb) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    // The fill colour is 0xRRGGBBAA: 0x102030 becomes 0x102030FF.
    gdk_pixbuf_fill(pixbuf, (rgb << 8) | 0xFF);
    gchar* buffer = nullptr;
    gsize size = 0;
    Bytes bytes;
    // If saving fails, the result is empty and the buffer is still null, which g_free accepts.
    if (gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, nullptr, nullptr))
        bytes.assign(reinterpret_cast<std::uint8_t*>(buffer), reinterpret_cast<std::uint8_t*>(buffer) + size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

Bytes twoFrameGif() {
    // Global palette red, blue; each frame's LZW data clears before every pixel.
    return {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00,
            0x00, 0x00, 0x00, 0xFF, 0x21, 0xFF, 0x0B, 0x4E, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45,
            0x32, 0x2E, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00,
            0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x04, 0x41,
            0x10, 0x05, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00,
            0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x0C, 0xC3, 0x30, 0x05, 0x00, 0x3B};
}

// Each byte, alpha included, must be within the tolerance: 0xFF808080 and 0xFF7F8182 are near at 2
// but not at 1. The casts to int let a difference go negative instead of wrapping.
bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

}  // namespace gdiplustest
