#pragma once
// Kept apart from the window system's headers: glib defines TRUE and FALSE as macros.

#include <cstdint>
#include <vector>

namespace gdiplustest {

using Bytes = std::vector<std::uint8_t>;

// width x height of one colour, 0xAARRGGBB not premultiplied.
Bytes solidPng(int width, int height, std::uint32_t argb);
// Opaque black and white alternating pixel by pixel.
Bytes checkerboardPng(int side);
// An opaque picture saved by gdk-pixbuf under the type ("jpeg", "bmp").
Bytes savedAs(const char* type, int width, int height, std::uint32_t rgb);
// 2x2, two frames in time: frame 0 red, frame 1 blue.
Bytes twoFrameGif();

bool near(std::uint32_t a, std::uint32_t b, int tolerance);

}  // namespace gdiplustest
