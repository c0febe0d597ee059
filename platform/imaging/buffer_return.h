#pragma once
// Pixel buffers are large and short-lived: a picture replaced in a slot frees one
// of several megabytes. The C library's allocator raises its threshold for taking
// such blocks straight from the system each time one is freed, after which it keeps
// them in its heap, where they fragment and resident memory creeps up over a long
// broadcast. A fixed threshold keeps every large block mapped on its own and given
// back to the system when it is freed.

namespace imaging::detail {

// Idempotent and cheap after the first call; made before the first decode.
void returnLargeBuffersToTheSystem();

}  // namespace imaging::detail
