#pragma once
// Pictures made for the tests, as the bytes of a file.

#include <cstdint>
#include <vector>

namespace testpics {

using Bytes = std::vector<std::uint8_t>;

// A width x height PNG filled with one colour, 0xAARRGGBB (not premultiplied).
Bytes solidPng(int width, int height, std::uint32_t argb);
// Left half one colour, right half another, both opaque (0xRRGGBB).
Bytes twoColourPng(int width, int height, std::uint32_t left, std::uint32_t right);
Bytes solidJpeg(int width, int height, std::uint32_t rgb);
Bytes solidBmp(int width, int height, std::uint32_t rgb);
// 4x4, two frames: frame 0 red, frame 1 blue.
Bytes twoFrameGif();
// A whole, valid black PNG of that size (1 bit grey), small as a file.
Bytes hugePng(int width, int height);
// Opaque random pixels, so that the compressed data matter.
Bytes noisePng(int width, int height);

}  // namespace testpics
