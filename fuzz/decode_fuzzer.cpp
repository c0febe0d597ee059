// Arbitrary bytes through the road every picture takes: a copy in a fixed global
// block, a stream on it, GDI+ decoding; a decoded picture is also drawn scaled.
// Any picture or block left behind is a leak and stops the run.

#include <cairo.h>

#include <cstdlib>
#include <cstring>

#include "platform/com/com.h"
#include "platform/gdiplus/gdiplus_objects.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t blocks = com::GlobalBlocksAlive();
    const std::size_t images = gdiplus::GdipImagesAlive();

    win32::HGLOBAL block = com::GlobalAlloc(com::GMEM_FIXED, size);
    if (block == nullptr)
        return 0;
    if (size != 0)
        std::memcpy(com::GlobalLock(block), data, size);
    com::GlobalUnlock(block);
    com::IStream* stream = nullptr;
    com::CreateStreamOnHGlobal(block, win32::FALSE, &stream);

    gdiplus::GpImage* image = nullptr;
    if (gdiplus::GdipLoadImageFromStream(stream, &image) == gdiplus::Ok) {
        gdiplus::GdipImageSelectActiveFrame(image, &gdiplus::FrameDimensionTime, 0);
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
        cairo_t* cr = cairo_create(target);
        imaging::drawScaled(cr, image->pixels.surface(), 1, 1, 14, 13);
        cairo_destroy(cr);
        cairo_surface_destroy(target);
        gdiplus::GdipDisposeImage(image);
    } else if (image != nullptr) {
        std::abort();  // a failed decode hands out no picture
    }

    stream->Release();
    com::GlobalFree(block);
    if (com::GlobalBlocksAlive() != blocks || gdiplus::GdipImagesAlive() != images)
        std::abort();
    return 0;
}
