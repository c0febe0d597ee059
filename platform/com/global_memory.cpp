// Global memory blocks as entries of a checked table: a handle is a key, never a
// pointer, so a stale or made-up handle is refused.

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <new>

#include "platform/com/com.h"

namespace com {
namespace {

struct Block {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    std::size_t capacity = 0;
    UINT flags = 0;
    int locks = 0;
};

struct Table {
    std::map<std::uintptr_t, Block> blocks;
    std::uintptr_t nextKey = 0x10;
};

Table& table() {
    static Table t;
    return t;
}

Block* find(HGLOBAL handle) {
    auto& blocks = table().blocks;
    auto it = blocks.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == blocks.end() ? nullptr : &it->second;
}

// Never less than one byte, so that even an empty block locks to a real address.
// Left as the heap gives it unless zeros are asked for: a block made for a picture
// file is overwritten by the file at once, and clearing megabytes first would cost
// as much as the copy.
std::unique_ptr<std::uint8_t[]> allocate(std::size_t bytes, bool zeroed) {
    if (bytes > MaxGlobalBlockBytes)
        return nullptr;
    const std::size_t n = bytes == 0 ? 1 : bytes;
    return std::unique_ptr<std::uint8_t[]>(zeroed ? new (std::nothrow) std::uint8_t[n]()
                                                  : new (std::nothrow) std::uint8_t[n]);
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
    auto data = allocate(bytes, (flags & GMEM_ZEROINIT) != 0);
    if (!data)
        return nullptr;
    Table& t = table();
    const std::uintptr_t key = t.nextKey;
    t.nextKey += 0x10;
    Block& block = t.blocks[key];
    block.data = std::move(data);
    block.size = bytes;
    block.capacity = bytes == 0 ? 1 : bytes;
    block.flags = flags;
    return reinterpret_cast<HGLOBAL>(key);
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, std::size_t bytes, UINT) {
    Block* block = find(handle);
    if (!block)
        return nullptr;
    if (bytes <= block->capacity) {
        if (bytes > block->size)
            std::memset(block->data.get() + block->size, 0, bytes - block->size);
        block->size = bytes;
        return handle;
    }
    // Growing moves the bytes: a fixed block's address must stay put, and a
    // locked block's address is in someone's hands.
    if (!(block->flags & GMEM_MOVEABLE) || block->locks > 0)
        return nullptr;
    // Room to spare, so that a stream written a little at a time is not copied each time.
    const std::size_t capacity = std::max(bytes, std::min(block->capacity * 2, MaxGlobalBlockBytes));
    auto data = allocate(capacity, false);
    if (!data)
        return nullptr;
    std::memcpy(data.get(), block->data.get(), block->size);
    std::memset(data.get() + block->size, 0, bytes - block->size);
    block->data = std::move(data);
    block->size = bytes;
    block->capacity = capacity;
    return handle;
}

void* GlobalLock(HGLOBAL handle) {
    Block* block = find(handle);
    if (!block)
        return nullptr;
    if (block->flags & GMEM_MOVEABLE)
        ++block->locks;
    return block->data.get();
}

BOOL GlobalUnlock(HGLOBAL handle) {
    Block* block = find(handle);
    if (!block || block->locks == 0)
        return win32::FALSE;
    --block->locks;
    return block->locks > 0 ? win32::TRUE : win32::FALSE;
}

std::size_t GlobalSize(HGLOBAL handle) {
    Block* block = find(handle);
    return block ? block->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    if (table().blocks.erase(reinterpret_cast<std::uintptr_t>(handle)) == 0)
        return handle;
    return nullptr;
}

std::size_t GlobalBlocksAlive() { return table().blocks.size(); }

}  // namespace com
