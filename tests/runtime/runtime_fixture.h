/*
 * Gives runtime tests a base class that resets the runtime before and after each test, short
 * builders for form and control descriptions, PNG pictures drawn in memory with cairo, and a
 * search for dark pixels in a window. A test fills a description, registers and loads it, and then
 * looks at the window through these helpers.
 */
#pragma once
// A fresh runtime per test, forms registered under the test's own names, and
// pictures made on the spot.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/form.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"
#include "platform/win32/types.h"

namespace runtime_test {

// A derived fixture that overrides these must call SetUp here before registering forms and
// TearDown here after its own cleanup.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::testing::resetForTests(); }
    void TearDown() override { runtime::testing::resetForTests(); }
};

inline runtime::ControlDesc control(runtime::ControlKind kind, std::string name, int x, int y, int w, int h,
                                    std::string caption = {}) {
    runtime::ControlDesc d;
    d.kind = kind;
    d.name = std::move(name);
    d.x = x;
    d.y = y;
    d.width = w;
    d.height = h;
    d.caption = std::move(caption);
    return d;
}

// The name serves as the key for later lookups and also as the title.
inline runtime::FormDesc form(std::string name, int w, int h, runtime::Frame frame = runtime::Frame::FixedSingle) {
    runtime::FormDesc f;
    f.name = name;
    f.title = name;
    f.width = w;
    f.height = h;
    f.frame = frame;
    return f;
}

// PNG bytes of a picture painted by the function on a transparent surface.
inline std::vector<std::uint8_t> pngBytes(int w, int h, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    // The drawing context goes first; the surface must live on until its pixels have been written
    // out.
    cairo_destroy(cr);
    std::vector<std::uint8_t> bytes;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // cairo delivers the PNG in several pieces, so each is appended. A C callback cannot
            // capture, hence the vector travels through the closure pointer.
            auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

inline std::vector<std::uint8_t> solidPng(int w, int h, double r, double g, double b) {
    // Colour parts run from 0 to 1. Capturing by reference works because the painter runs before
    // pngBytes returns.
    return pngBytes(w, h, [&](cairo_t* cr) {
        cairo_set_source_rgb(cr, r, g, b);
        cairo_paint(cr);
    });
}

inline bool isDark(win32::COLORREF c, int threshold) {
    // All three channels must be below the threshold, so pure red, green or blue is never dark at
    // 100.
    return win32::GetRValue(c) < threshold && win32::GetGValue(c) < threshold && win32::GetBValue(c) < threshold;
}

// Whether any pixel of the rectangle (window client coordinates) has every channel below the threshold.
inline bool anyDark(std::string_view window, int x0, int y0, int x1, int y1, int threshold = 100) {
    // The right and bottom edges are exclusive; an empty rectangle gives false.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            auto c = runtime::testing::pixel(window, x, y);
            // 0xFFFFFFFF is the invalid colour value, not a pixel, and is skipped.
            if (c != 0xFFFFFFFF && isDark(c, threshold)) return true;
        }
    return false;
}

}  // namespace runtime_test
