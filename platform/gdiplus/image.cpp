/*
 * Turns streams and GDI bitmaps into image objects and answers questions about their size and
 * frames. Loading prefers to decode straight from the stream's memory block and falls back to
 * reading the rest into a buffer; either way the pixels then go into the table of live images. The
 * queries look the pointer up in that table before using it. Result pointers are cleared before
 * the work starts, so a failed load or bitmap copy leaves null there.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdiplus/gdiplus_objects.h"
#include "platform/win32/cairo_bridge.h"

namespace gdiplus {
namespace {

using detail::liveImage;

// From the stream's position to its end.
bool readRest(com::IStream* stream, std::vector<std::uint8_t>& bytes) {
    constexpr std::uint32_t Chunk = 1 << 16;
    com::STATSTG stat;
    // The reservation only spares regrowth; when Stat fails or reports too large a size, the loop
    // below still reads and enforces the limit itself.
    if (com::SUCCEEDED(stream->Stat(&stat, com::STATFLAG_NONAME)) && stat.cbSize.QuadPart <= com::MaxGlobalBlockBytes)
        bytes.reserve(std::size_t(stat.cbSize.QuadPart));
    for (;;) {
        const std::size_t had = bytes.size();
        // A whole chunk is counted before it is read, so the buffer never grows past the limit.
        if (had + Chunk > com::MaxGlobalBlockBytes)
            return false;
        bytes.resize(had + Chunk);
        std::uint32_t read = 0;
        const com::HRESULT hr = stream->Read(bytes.data() + had, Chunk, &read);
        // Trims the buffer to what arrived. For 100000 bytes the first read gives 65536 and the
        // second 34464, which is short and ends the loop; exactly 65536 bytes need a second read
        // that gives 0.
        bytes.resize(had + std::min(read, Chunk));
        if (com::FAILED(hr))
            return false;
        if (read < Chunk)
            return true;
    }
}

// From the stream's position to its end where it lies, when the stream is on a
// global block: a picture file of several megabytes is then not copied once more
// before it is decoded. Empty when the stream keeps its bytes elsewhere.
class BlockView {
public:
    explicit BlockView(com::IStream* stream) {
        com::STATSTG stat;
        com::ULARGE_INTEGER position;
        // Each early return leaves stream_ null, which makes available() false and sends the
        // caller to readRest. Seeking by zero from the current position only asks where the stream
        // is, so that route still starts at the right place.
        if (com::FAILED(stream->GetHGlobal(&block_)) || block_ == nullptr ||
            com::FAILED(stream->Stat(&stat, com::STATFLAG_NONAME)) ||
            com::FAILED(stream->Seek(com::LARGE_INTEGER{}, com::STREAM_SEEK_CUR, &position)))
            return;
        const auto* start = static_cast<const std::uint8_t*>(com::GlobalLock(block_));
        if (start == nullptr)
            return;
        locked_ = true;
        // The block and the stream may differ in size, and the view must stay inside both: a
        // stream of 1000 bytes on a block of 1024 ends at 1000.
        const std::uint64_t end = std::min<std::uint64_t>(stat.cbSize.QuadPart, com::GlobalSize(block_));
        // With position 10 and end 1000 the view has 990 bytes. A position beyond the end leaves
        // it empty but still available, so decode is given no bytes.
        if (position.QuadPart <= end)
            bytes_ = std::span(start + position.QuadPart, std::size_t(end - position.QuadPart));
        end_ = end;
        stream_ = stream;
    }
    ~BlockView() {
        // Undoes only a lock that the constructor obtained. The bytes must not be used after this.
        if (locked_)
            com::GlobalUnlock(block_);
    }
    BlockView(const BlockView&) = delete;
    BlockView& operator=(const BlockView&) = delete;

    bool available() const { return stream_ != nullptr; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    // Leaves the stream where reading it all would have.
    void consume() {
        com::LARGE_INTEGER to;
        to.QuadPart = std::int64_t(end_);
        stream_->Seek(to, com::STREAM_SEEK_SET, nullptr);
    }

private:
    com::IStream* stream_ = nullptr;
    com::HGLOBAL block_ = nullptr;
    bool locked_ = false;
    std::span<const std::uint8_t> bytes_;
    std::uint64_t end_ = 0;
};

bool isTimeDimension(const com::GUID* dimension) {
    return std::memcmp(dimension, &FrameDimensionTime, sizeof(com::GUID)) == 0;
}

}  // namespace

GpStatus GdipLoadImageFromStream(com::IStream* stream, GpImage** image) {
    if (image == nullptr)
        return InvalidParameter;
    *image = nullptr;
    if (stream == nullptr)
        return InvalidParameter;
    imaging::Pixels pixels;
    // The view's scope spans the whole if statement, which keeps the block locked while decode
    // reads from it. The stream is moved to its end even when decoding fails.
    if (BlockView view(stream); view.available()) {
        pixels = imaging::decode(view.bytes());
        view.consume();
    } else {
        std::vector<std::uint8_t> bytes;
        // A failing read or too long a stream gives Win32Error, which callers can tell from
        // readable bytes that are no known picture.
        if (!readRest(stream, bytes))
            return Win32Error;
        pixels = imaging::decode(bytes);
    }
    if (!pixels)
        return UnknownImageFormat;
    *image = detail::adoptImage(std::make_unique<GpImage>(std::move(pixels)));
    return Ok;
}

GpStatus GdipImageSelectActiveFrame(GpImage* image, const com::GUID* dimension, std::uint32_t index) {
    GpImage* live = liveImage(image);
    // The index is checked against the number of frames in the picture, not those decoded. With
    // three frames, 0 gives Ok, 2 gives NotImplemented and 3 gives InvalidParameter.
    if (!live || dimension == nullptr || !isTimeDimension(dimension) ||
        index >= std::uint32_t(live->pixels.frameCount()))
        return InvalidParameter;
    // Only the first frame of an animation is decoded; it is always the active one.
    return index == 0 ? Ok : NotImplemented;
}

GpStatus GdipImageGetFrameCount(GpImage* image, const com::GUID* dimension, std::uint32_t* count) {
    GpImage* live = liveImage(image);
    if (!live || dimension == nullptr || count == nullptr || !isTimeDimension(dimension))
        return InvalidParameter;
    *count = std::uint32_t(live->pixels.frameCount());
    return Ok;
}

GpStatus GdipGetImageDimension(GpImage* image, REAL* width, REAL* height) {
    GpImage* live = liveImage(image);
    if (!live || width == nullptr || height == nullptr)
        return InvalidParameter;
    *width = REAL(live->pixels.width());
    *height = REAL(live->pixels.height());
    return Ok;
}

GpStatus GdipGetImageWidth(GpImage* image, std::uint32_t* width) {
    GpImage* live = liveImage(image);
    if (!live || width == nullptr)
        return InvalidParameter;
    *width = std::uint32_t(live->pixels.width());
    return Ok;
}

GpStatus GdipGetImageHeight(GpImage* image, std::uint32_t* height) {
    GpImage* live = liveImage(image);
    if (!live || height == nullptr)
        return InvalidParameter;
    *height = std::uint32_t(live->pixels.height());
    return Ok;
}

GpStatus GdipDisposeImage(GpImage* image) { return detail::disposeImage(image) ? Ok : InvalidParameter; }

GpStatus GdipCreateBitmapFromHBITMAP(HBITMAP bitmap, HPALETTE, GpBitmap** result) {
    if (result == nullptr)
        return InvalidParameter;
    *result = nullptr;
    // The surface is only borrowed from the bitmap, so no path here destroys it.
    cairo_surface_t* source = win32::bridge::bitmapSurface(bitmap);
    if (source == nullptr || cairo_surface_status(source) != CAIRO_STATUS_SUCCESS)
        return InvalidParameter;
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through the status of a surface it still returns, not through null,
    // and destroying such a surface is allowed.
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(copy);
        return OutOfMemory;
    }
    // A GDI bitmap's alpha byte means nothing to GDI+: the copy is opaque, its
    // colours the stored ones.
    cairo_surface_flush(source);
    // Cairo requires a flush before its memory is touched directly, and a mark_dirty after it was
    // written.
    cairo_surface_flush(copy);
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(copy);
    const int fromStride = cairo_image_surface_get_stride(source);
    const int toStride = cairo_image_surface_get_stride(copy);
    for (int y = 0; y < height; ++y) {
        // Each surface is stepped by its own stride, as the two may differ. The offset is computed
        // in ptrdiff_t because 32000 rows of 128000 bytes come to 4096000000, more than a 32-bit
        // int holds.
        const auto* in = reinterpret_cast<const std::uint32_t*>(from + std::ptrdiff_t(y) * fromStride);
        auto* out = reinterpret_cast<std::uint32_t*>(to + std::ptrdiff_t(y) * toStride);
        // A stored 0x00336699 becomes 0xFF336699. At full alpha premultiplied and plain colours
        // are equal, so the result is valid ARGB32 without scaling the channels.
        for (int x = 0; x < width; ++x)
            out[x] = in[x] | 0xFF000000u;
    }
    cairo_surface_mark_dirty(copy);
    // Bitmaps go into the same table as loaded images, so the size queries and GdipDrawImageRect
    // accept them too.
    GpImage* image = detail::adoptImage(std::make_unique<GpBitmap>(imaging::Pixels(copy)));
    *result = static_cast<GpBitmap*>(image);
    return Ok;
}

}  // namespace gdiplus
