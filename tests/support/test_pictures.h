#pragma once
// Pictures made for the tests, as the bytes of a file, and pixel helpers for them.
// Kept apart from the window system's headers: glib defines TRUE and FALSE as macros.

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace testpictures {

using Bytes = std::vector<std::uint8_t>;

// The surface as a PNG file (cairo writes the alpha unpremultiplied); the surface stays the caller's.
Bytes pngOf(cairo_surface_t* surface);
// width x height of one colour, 0xAARRGGBB not premultiplied.
Bytes solidPng(int width, int height, std::uint32_t argb);
// Left half one colour, right half another, both opaque (0xRRGGBB).
Bytes twoColourPng(int width, int height, std::uint32_t left, std::uint32_t right);
// Opaque black and white alternating pixel by pixel.
Bytes checkerboardPng(int side);
// Opaque random pixels, so that the compressed data matter.
Bytes noisePng(int width, int height);
// Random colours under an alpha that falls off softly from the centre, as a cut-out
// portrait's edge does: every premultiplied value occurs, so rounding shows.
Bytes softNoisePng(int width, int height);
// An opaque picture saved by gdk-pixbuf: "jpeg", "bmp", "tiff", "ico", "png".
Bytes savedAs(const char* type, int width, int height, std::uint32_t rgb);
inline Bytes solidJpeg(int width, int height, std::uint32_t rgb) { return savedAs("jpeg", width, height, rgb); }
inline Bytes solidBmp(int width, int height, std::uint32_t rgb) { return savedAs("bmp", width, height, rgb); }
// 2x2, two frames in time under one global palette: frame 0 red, frame 1 blue.
Bytes twoFrameGif();
// 4x4, two frames in time, each with its own palette: frame 0 red, frame 1 blue.
Bytes twoFrameGifOwnPalettes();
// A PNG signature and an IHDR claiming the size, then an empty IDAT and IEND.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height);
// A whole, valid black PNG of that size (1 bit grey), small as a file.
Bytes hugePng(int width, int height);

// The CRC-32 of PNG chunks.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size);

// Premultiplied ARGB32 pixel of an image surface.
std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y);
// Every channel, alpha too, within tolerance.
bool near(std::uint32_t a, std::uint32_t b, int tolerance);

}  // namespace testpictures
