#pragma once
// Pixel buffers are large and short-lived: a picture replaced in a slot frees one
// of several megabytes. The C library's allocator, left to itself, keeps such
// blocks in its heap once it has seen a few freed, where they fragment and
// resident memory creeps up over a long broadcast. Mapping every large block on
// its own instead gives it back at once but makes each new one fault in fresh
// pages, which costs more than the decode of a repeated picture. So the heap keeps
// them for quick reuse, and after a picture is freed a thread of its own gives the
// free pages back to the system, off the GUI thread and after the paint that
// needed them.

#include <cstddef>

namespace imaging::detail {

// Idempotent and cheap after the first call; made before the first decode.
void configureAllocatorForPictures();

// A decoded picture of this many bytes was freed; large ones wake the returner.
void pictureMemoryFreed(std::size_t bytes);

// Blocks until every return asked for so far is done: for measuring.
void waitForReturnedMemory();

}  // namespace imaging::detail
