#include "picture/global_memory_stream.h"

#include <cstring>
#include <utility>

namespace picture {

GlobalMemoryStream::~GlobalMemoryStream() {
    // The stream goes before the block it reads.
    dropStream();
    freeBlock();
}

void GlobalMemoryStream::dropStream() {
    if (stream)
        stream->Release();
    stream = nullptr;
}

void GlobalMemoryStream::freeBlock() {
    if (block == nullptr)
        return;
    // A stream that owns its block frees it on its last Release; freeing it here
    // too would free it twice.
    if (!streamOwnsBlock)
        com::GlobalFree(block);
    block = nullptr;
}

com::IStream* GlobalMemoryStream::open(std::span<const std::uint8_t> bytes, bool fromBytes) {
    freeBlock();
    dropStream();
    streamOwnsBlock = false;
    if (fromBytes) {
        const std::size_t n = bytes.size();
        block = com::GlobalAlloc(com::GMEM_FIXED, n);
        if (block == nullptr)
            return nullptr;
        void* start = com::GlobalLock(block);
        if (start != nullptr && n != 0)
            std::memcpy(start, bytes.data(), n);
        com::GlobalUnlock(block);
        com::CreateStreamOnHGlobal(block, win32::FALSE, &stream);
    } else {
        block = com::GlobalAlloc(com::GMEM_MOVEABLE, 0);
        if (block == nullptr)
            return nullptr;
        if (com::SUCCEEDED(com::CreateStreamOnHGlobal(block, win32::TRUE, &stream)) && stream)
            streamOwnsBlock = true;
    }
    return stream;
}

com::IStream* GlobalMemoryStream::getStream() const { return stream; }

win32::HGLOBAL GlobalMemoryStream::currentBlock() const {
    // A stream that owns its block may have moved it while growing.
    win32::HGLOBAL current = block;
    if (streamOwnsBlock && stream)
        stream->GetHGlobal(&current);
    return current;
}

std::size_t GlobalMemoryStream::getSize() const {
    if (block == nullptr)
        return 0;
    return com::GlobalSize(currentBlock());
}

std::vector<std::uint8_t> GlobalMemoryStream::getBytes() const {
    const std::size_t n = getSize();
    std::vector<std::uint8_t> bytes;
    if (n == 0)
        return bytes;
    const win32::HGLOBAL current = currentBlock();
    const void* start = com::GlobalLock(current);
    if (start != nullptr)
        bytes.assign(static_cast<const std::uint8_t*>(start), static_cast<const std::uint8_t*>(start) + n);
    com::GlobalUnlock(current);
    return bytes;
}

void GlobalMemoryStream::release(win32::HGLOBAL& blockOut, com::IStream*& streamOut) {
    // A block that its stream owns goes with the stream.
    blockOut = streamOwnsBlock ? nullptr : block;
    block = nullptr;
    streamOut = std::exchange(stream, nullptr);
    streamOwnsBlock = false;
}

}  // namespace picture
