#include "platform/imaging/buffer_return.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace imaging::detail {

void returnLargeBuffersToTheSystem() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        // Below this, blocks are rows, strings and small pictures that the heap
        // recycles well; above it, whole pictures.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
    });
}

}  // namespace imaging::detail
