// A COM stream over a global memory block. The block is looked up by handle at
// every call, so a block freed behind the stream's back only makes calls fail.

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/com/com.h"

namespace com {
namespace {

// Holds the block's handle, never its address or size, because a write may move or grow the block.
// Reads, writes and seeks share one position, which may lie past the end.
class HGlobalStream final : public IStream {
public:
    HGlobalStream(HGLOBAL block, bool deleteOnRelease) : block_(block), deleteOnRelease_(deleteOnRelease) {}

    ULONG_PTR AddRef() override { return ++references_; }

    ULONG_PTR Release() override {
        // Kept in a local because the object, and its counter with it, is gone after the delete.
        const ULONG_PTR left = --references_;
        if (left == 0) {
            if (deleteOnRelease_)
                GlobalFree(block_);
            delete this;
        }
        return left;
    }

    HRESULT Read(void* buffer, std::uint32_t bytes, std::uint32_t* read) override {
        if (read)
            *read = 0;
        if (buffer == nullptr && bytes != 0)
            return STG_E_INVALIDPOINTER;
        const std::size_t size = GlobalSize(block_);
        auto* start = static_cast<const std::uint8_t*>(GlobalLock(block_));
        if (start == nullptr)
            return E_FAIL;
        // The test keeps the unsigned subtraction from wrapping when the position is past the end.
        // With 10 bytes and position 7, a request for 5 copies 3 and returns S_FALSE.
        const std::uint64_t available = position_ < size ? size - position_ : 0;
        const std::uint32_t n = std::uint32_t(std::min<std::uint64_t>(bytes, available));
        if (n != 0)
            std::memcpy(buffer, start + position_, n);
        GlobalUnlock(block_);
        position_ += n;
        if (read)
            *read = n;
        // A short read is not an error; the caller sees it in the count.
        return n == bytes ? S_OK : S_FALSE;
    }

    HRESULT Write(const void* buffer, std::uint32_t bytes, std::uint32_t* written) override {
        if (written)
            *written = 0;
        if (buffer == nullptr && bytes != 0)
            return STG_E_INVALIDPOINTER;
        // An empty write leaves the block's size alone, even with the position past the end.
        if (bytes == 0)
            return S_OK;
        const std::uint64_t end = position_ + bytes;
        if (end > MaxGlobalBlockBytes)
            return STG_E_MEDIUMFULL;
        // Growing must come before the lock, since a locked movable block cannot grow. The handle
        // stays the same, and added bytes are zeros: with size 4, position 10 and 2 bytes to
        // write, the size becomes 12 and bytes 4 to 9 read as zero.
        if (end > GlobalSize(block_) && GlobalReAlloc(block_, std::size_t(end), GMEM_MOVEABLE) == nullptr)
            return STG_E_MEDIUMFULL;  // a fixed block, a locked one, or one that is gone
        auto* start = static_cast<std::uint8_t*>(GlobalLock(block_));
        if (start == nullptr)
            return E_FAIL;
        std::memcpy(start + position_, buffer, bytes);
        GlobalUnlock(block_);
        position_ = end;
        if (written)
            *written = bytes;
        return S_OK;
    }

    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override {
        std::int64_t base = 0;
        switch (origin) {
        case STREAM_SEEK_SET: base = 0; break;
        case STREAM_SEEK_CUR: base = std::int64_t(position_); break;
        case STREAM_SEEK_END: base = std::int64_t(GlobalSize(block_)); break;
        default: return STG_E_INVALIDFUNCTION;
        }
        // Tested before adding, as signed overflow is undefined. The base is never negative, so
        // only a positive move can overflow. A refused seek keeps the old position.
        if ((move.QuadPart > 0 && base > std::numeric_limits<std::int64_t>::max() - move.QuadPart) ||
            base + move.QuadPart < 0)
            return STG_E_INVALIDFUNCTION;
        // Past the end is allowed: reads there give nothing, a write grows the block.
        position_ = std::uint64_t(base + move.QuadPart);
        if (newPosition)
            newPosition->QuadPart = position_;
        return S_OK;
    }

    HRESULT Stat(STATSTG* stat, DWORD) override {
        if (stat == nullptr)
            return STG_E_INVALIDPOINTER;
        *stat = STATSTG{};
        stat->cbSize.QuadPart = GlobalSize(block_);
        return S_OK;
    }

    HRESULT GetHGlobal(HGLOBAL* block) override {
        if (block == nullptr)
            return E_INVALIDARG;
        *block = block_;
        return S_OK;
    }

private:
    // Private, so that the object can end only through Release.
    ~HGlobalStream() override = default;

    HGLOBAL block_;
    bool deleteOnRelease_;
    // Starts at 1: that reference belongs to whoever called CreateStreamOnHGlobal.
    ULONG_PTR references_ = 1;
    std::uint64_t position_ = 0;
};

// Tests by locking, because GlobalSize gives 0 for an empty block as well as for a bad handle. The
// unlock restores the lock count, without which the block could not grow.
bool isLiveBlock(HGLOBAL block) {
    if (GlobalLock(block) == nullptr)
        return false;
    GlobalUnlock(block);
    return true;
}

}  // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, IStream** stream) {
    if (stream == nullptr)
        return E_INVALIDARG;
    *stream = nullptr;
    if (block == nullptr) {
        // Movable, so that writes can grow it from 0 bytes. If deleteOnRelease is FALSE, the block
        // outlives the stream and the caller must fetch its handle with GetHGlobalFromStream to
        // free it.
        block = GlobalAlloc(GMEM_MOVEABLE, 0);
        if (block == nullptr)
            return E_OUTOFMEMORY;
    } else if (!isLiveBlock(block)) {
        return E_INVALIDARG;
    }
    *stream = new HGlobalStream(block, deleteOnRelease != win32::FALSE);
    return S_OK;
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* block) {
    if (stream == nullptr)
        return E_INVALIDARG;
    return stream->GetHGlobal(block);
}

}  // namespace com
