// Kept apart from the window system's headers: glib defines TRUE and FALSE as macros.
#include "tests/picture/test_pictures.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace testpics {
namespace {

// Cairo hands over the PNG in several pieces, so each is added at the end of the vector passed as
// closure. Any status but success would stop the writing.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Cairo takes channels from 0 to 1, not premultiplied, and multiplies by alpha itself: 0x80FF0000
// becomes red 1.0 with alpha 128 / 255, about 0.5.
void setColour(cairo_t* cr, std::uint32_t argb) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          ((argb >> 24) & 0xFF) / 255.0);
}

// Takes over the surface and destroys it, so callers finish with their drawing context first and
// do not use the surface afterwards.
Bytes pngOf(cairo_surface_t* surface) {
    Bytes bytes;
    cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

// The fill colour is 0xRRGGBBAA, so 0xFF0000 becomes 0xFF0000FF. If saving fails, the buffer stays
// null, g_free accepts that, and the result is empty.
Bytes savedAs(int width, int height, std::uint32_t rgb, const char* type) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    gdk_pixbuf_fill(pixbuf, (rgb << 8) | 0xFF);
    gchar* buffer = nullptr;
    gsize size = 0;
    Bytes bytes;
    if (gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, nullptr, nullptr))
        bytes.assign(reinterpret_cast<std::uint8_t*>(buffer), reinterpret_cast<std::uint8_t*>(buffer) + size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

}  // namespace

Bytes solidPng(int width, int height, std::uint32_t argb) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Replaces the pixels, alpha included, instead of blending over what is there.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setColour(cr, argb);
    cairo_paint(cr);
    cairo_destroy(cr);
    return pngOf(surface);
}

// With an odd width the right side gets the extra column: 5 splits into 2 and 3. The edge lies on
// a whole pixel, so no column mixes the two colours.
Bytes twoColourPng(int width, int height, std::uint32_t left, std::uint32_t right) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    setColour(cr, 0xFF000000 | left);
    cairo_rectangle(cr, 0, 0, width / 2, height);
    cairo_fill(cr);
    setColour(cr, 0xFF000000 | right);
    cairo_rectangle(cr, width / 2, 0, width - width / 2, height);
    cairo_fill(cr);
    cairo_destroy(cr);
    return pngOf(surface);
}

// JPEG is lossy, so decoded pixels may differ slightly from rgb.
Bytes solidJpeg(int width, int height, std::uint32_t rgb) { return savedAs(width, height, rgb, "jpeg"); }

Bytes solidBmp(int width, int height, std::uint32_t rgb) { return savedAs(width, height, rgb, "bmp"); }

Bytes twoFrameGif() {
    // Made with ImageMagick: two 4x4 frames, red then blue, each with its own palette.
    return {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45,
        0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00,
        0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x04, 0x84, 0x8f, 0x09, 0x05, 0x00, 0x21,
        0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00,
        0x80, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x02, 0x04, 0x84, 0x8f, 0x09, 0x05, 0x00, 0x3b,
    };
}

}  // namespace testpics
