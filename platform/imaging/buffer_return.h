#pragma once
// Pixel buffers are large and short-lived: a picture replaced in a slot frees one
// of several megabytes. The C library's allocator, left to itself, keeps such
// blocks in its heap once it has seen a few freed, where they fragment and
// resident memory creeps up over a long broadcast. Mapping every large block on
// its own instead gives it back at once but makes each new one fault in fresh
// pages, which costs more than the decode of a repeated picture. So the heap keeps
// them for quick reuse, and once the program has freed no picture for a while a
// thread of its own gives the free pages back to the system. Giving them back
// after every picture would make the next load, a moment later, fault in and clear
// every page of its buffers again.

#include <cstddef>

namespace imaging::detail {

// Idempotent and cheap after the first call; made before the first decode.
void configureAllocatorForPictures();

// How long no large picture is freed before the free pages go back.
inline constexpr int QuietMillisecondsBeforeReturn = 2000;

// A decoded picture of this many bytes was freed; large ones (re)start the wait
// before the return.
void pictureMemoryFreed(std::size_t bytes);

// Blocks until every return asked for so far is done, which is a quiet while after
// the last large picture was freed: for measuring.
void waitForReturnedMemory();

// How many times free pages were given back so far: for measuring.
unsigned long memoryReturns();

}  // namespace imaging::detail
