#include "picture/image_from_bytes.h"

#include <cstring>

#include "picture/global_memory_stream.h"
#include "picture/picture_memory.h"
#include "picture/picture_module.h"

namespace picture {
namespace {

void selectFirstFrameInTime(gdiplus::GpImage* image) {
    const std::uint8_t* id = frameDimensionId();
    if (id == nullptr)  // the buffer is gone after the end of the run
        return;
    com::GUID dimension;
    std::memcpy(&dimension, id, sizeof dimension);
    gdiplus::GdipImageSelectActiveFrame(image, &dimension, 0);
}

}  // namespace

gdiplus::GpImage* loadImageFromBytes(std::span<const std::uint8_t> bytes) {
    GlobalMemoryStream memory;
    memory.open(bytes, true);
    com::IStream* stream = memory.getStream();
    if (stream == nullptr)
        return nullptr;  // memory's destruction frees the block

    gdiplus::GpImage* image = nullptr;
    if (gdiplus::GdipLoadImageFromStream(stream, &image) != gdiplus::Ok) {
        if (image != nullptr)  // a half-decoded picture is no picture
            gdiplus::GdipDisposeImage(image);
        return nullptr;
    }
    if (image == nullptr)
        return nullptr;

    selectFirstFrameInTime(image);

    win32::HGLOBAL block = nullptr;
    memory.release(block, stream);
    keepAliveWithPicture(image, block, stream);
    return image;
}

}  // namespace picture
