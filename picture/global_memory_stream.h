#pragma once
// A copy of some bytes in a global memory block with a COM stream on it, which is
// what GDI+ decodes from; or an empty growing stream that owns its block.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/com/com.h"

namespace picture {

class GlobalMemoryStream {
public:
    GlobalMemoryStream() = default;
    // Frees the block, as freeBlock does, and drops the stream.
    virtual ~GlobalMemoryStream();
    GlobalMemoryStream(const GlobalMemoryStream&) = delete;
    GlobalMemoryStream& operator=(const GlobalMemoryStream&) = delete;

    virtual void freeBlock();
    // fromBytes: a fixed block with a private copy of the bytes, read by a stream
    // that does not own it. Otherwise an empty movable block that the stream owns
    // and grows. nullptr when no stream was made.
    virtual com::IStream* open(std::span<const std::uint8_t> bytes, bool fromBytes);
    virtual com::IStream* getStream() const;
    virtual std::size_t getSize() const;
    virtual std::vector<std::uint8_t> getBytes() const;

    // Gives up the block and the stream's reference to the caller; the object is empty after.
    void release(win32::HGLOBAL& blockOut, com::IStream*& streamOut);

private:
    void dropStream();
    win32::HGLOBAL currentBlock() const;

    win32::HGLOBAL block = nullptr;
    com::IStream* stream = nullptr;
    bool streamOwnsBlock = false;
};

}  // namespace picture
