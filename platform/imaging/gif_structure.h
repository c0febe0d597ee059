#pragma once
// What a GIF must hold before gdk-pixbuf sees it. Its loader meets a frame of no
// width or height, or one that reaches past the logical screen, with CRITICAL
// assertions deep inside, and may still hand back a picture.

#include <cstdint>
#include <span>

namespace imaging::detail {

// True when the bytes hold a logical screen of some size, then only whole blocks:
// extensions, each of the known kinds with its first block of the right size, and
// images, each with a size, inside the screen, with its colour table and a valid LZW
// code size; up to the trailer or the end of the bytes, and at least one image.
bool gifStructureIsSound(std::span<const std::uint8_t> bytes);

// The number of images in a sound GIF, at least 1.
int gifFrameCount(std::span<const std::uint8_t> bytes);

}  // namespace imaging::detail
