#pragma once
// What a decoded picture keeps alive: the global block and the stream it was
// decoded from live exactly as long as the picture and go right after it.

#include "platform/com/com.h"
#include "platform/gdiplus/gdiplus.h"

namespace picture {

// The picture takes over the stream's reference and the block.
void keepAliveWithPicture(gdiplus::GpImage* picture, win32::HGLOBAL block, com::IStream* stream);
// GdipDisposeImage, then the stream and the block kept for the picture, if any.
void disposePicture(gdiplus::GpImage* picture);
// Pictures that hold a block now; for tests.
std::size_t picturesHoldingMemory();

}  // namespace picture
