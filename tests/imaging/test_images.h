#pragma once
// Pictures made for the tests, as the bytes of a file.

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace testimages {

using Bytes = std::vector<std::uint8_t>;

// The surface as a PNG file (cairo writes the alpha unpremultiplied).
Bytes pngOf(cairo_surface_t* surface);
// width x height of one colour, 0xAARRGGBB not premultiplied.
Bytes solidPng(int width, int height, std::uint32_t argb);
// An opaque picture saved by gdk-pixbuf: "jpeg", "bmp", "tiff", "ico", "png".
Bytes savedAs(const char* type, int width, int height, std::uint32_t rgb);
// 2x2, two frames in time: frame 0 red, frame 1 blue.
Bytes twoFrameGif();
// A PNG signature and an IHDR claiming the size, then an empty IDAT and IEND.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height);

// Premultiplied ARGB32 pixel of an image surface.
std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y);
// Every channel within tolerance.
bool near(std::uint32_t a, std::uint32_t b, int tolerance);

}  // namespace testimages
