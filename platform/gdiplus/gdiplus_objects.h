#pragma once
// The objects behind GDI+'s opaque pointers, and the tables of the live ones, so
// that a pointer that was never handed out, or was already released, is refused.

#include <memory>
#include <utility>

#include "platform/gdiplus/gdiplus.h"
#include "platform/imaging/picture_decoder.h"

namespace gdiplus {

struct GpImage {
    explicit GpImage(imaging::Pixels p) : pixels(std::move(p)) {}
    imaging::Pixels pixels;  // frame 0; nothing else is kept
};

struct GpBitmap : GpImage {
    using GpImage::GpImage;
};

struct GpGraphics {
    HDC hdc = nullptr;
};

namespace detail {

// Takes ownership; gives the image as it is handed out.
GpImage* adoptImage(std::unique_ptr<GpImage> image);
GpImage* liveImage(GpImage* image);  // nullptr unless handed out and not disposed
bool disposeImage(GpImage* image);

GpGraphics* adoptGraphics(std::unique_ptr<GpGraphics> graphics);
GpGraphics* liveGraphics(GpGraphics* graphics);
bool deleteGraphics(GpGraphics* graphics);

}  // namespace detail
}  // namespace gdiplus
