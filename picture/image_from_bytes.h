#pragma once
// Decoding a picture from bytes through a global memory stream.

#include <cstdint>
#include <span>

#include "platform/gdiplus/gdiplus.h"

namespace picture {

// Any format GDI+ decodes; frame 0 of an animation. nullptr when nothing decoded,
// and then no block is left behind. A decoded picture keeps its block and stream
// until disposePicture releases it.
gdiplus::GpImage* loadImageFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace picture
