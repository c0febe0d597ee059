/*
 * Ties the global block and stream behind a decoded picture to that picture's life. One map for
 * the whole process, keyed by the image pointer, is filled by keepAliveWithPicture and emptied by
 * disposePicture.
 */
#include "picture/picture_memory.h"

#include <unordered_map>

namespace picture {
namespace {

struct KeptMemory {
    win32::HGLOBAL block = nullptr;
    com::IStream* stream = nullptr;
};

std::unordered_map<gdiplus::GpImage*, KeptMemory>& keptMemory() {
    static std::unordered_map<gdiplus::GpImage*, KeptMemory> kept;
    return kept;
}

void release(const KeptMemory& memory) {
    // The stream reads the block, so it goes first.
    if (memory.stream)
        memory.stream->Release();
    if (memory.block)
        com::GlobalFree(memory.block);
}

}  // namespace

void keepAliveWithPicture(gdiplus::GpImage* picture, win32::HGLOBAL block, com::IStream* stream) {
    // Without a picture no disposePicture call would ever release the memory, so it goes now.
    if (picture == nullptr) {
        release({block, stream});
        return;
    }
    auto [it, inserted] = keptMemory().try_emplace(picture, KeptMemory{block, stream});
    // try_emplace leaves an existing entry untouched, so its old memory is released before the new
    // pair replaces it.
    if (!inserted) {
        release(it->second);
        it->second = {block, stream};
    }
}

void disposePicture(gdiplus::GpImage* picture) {
    if (picture == nullptr)
        return;
    // The image goes before its stream, because GDI+ may read from the stream as long as the image
    // exists.
    gdiplus::GdipDisposeImage(picture);
    auto it = keptMemory().find(picture);
    if (it == keptMemory().end())
        return;
    // Copied because erase destroys the entry that the iterator points to.
    const KeptMemory memory = it->second;
    keptMemory().erase(it);
    release(memory);
}

std::size_t picturesHoldingMemory() { return keptMemory().size(); }

}  // namespace picture
