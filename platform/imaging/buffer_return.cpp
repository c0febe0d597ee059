#include "platform/imaging/buffer_return.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace imaging::detail {
namespace {

// Smaller pictures are not worth waking a thread for.
constexpr std::size_t LargePicture = 1 << 20;

// Sleeps until a large picture is freed, then until none has been freed for the
// quiet while, gives the free heap pages back and sleeps again: no CPU while
// nothing is freed, and none spent between the loads of a busy moment.
class Returner {
public:
    Returner() : thread_([this] { run(); }) {}

    void ask() {
        {
            std::lock_guard guard(lock_);
            ++asked_;
            lastFreed_ = Clock::now();
        }
        wake_.notify_all();
    }

    void waitUntilDone() {
        std::unique_lock guard(lock_);
        const unsigned long target = asked_;
        done_.wait(guard, [&] { return returned_ >= target; });
    }

    unsigned long returns() {
        std::lock_guard guard(lock_);
        return returns_;
    }

private:
    using Clock = std::chrono::steady_clock;

    void run() {
        std::unique_lock guard(lock_);
        for (;;) {
            wake_.wait(guard, [&] { return returned_ < asked_; });
            // Each free moves the end of the quiet while further out.
            for (;;) {
                const Clock::time_point due = lastFreed_ + std::chrono::milliseconds(QuietMillisecondsBeforeReturn);
                if (Clock::now() >= due)
                    break;
                wake_.wait_until(guard, due);
            }
            const unsigned long target = asked_;
            guard.unlock();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
            guard.lock();
            returned_ = target;
            ++returns_;
            done_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    unsigned long asked_ = 0;
    unsigned long returned_ = 0;
    unsigned long returns_ = 0;
    Clock::time_point lastFreed_;
    std::thread thread_;
};

// Never destroyed, like the content cache: a picture held by another static may
// be freed at exit after this would have gone. Its thread ends with the process.
Returner& returner() {
    static Returner* instance = new Returner;
    return *instance;
}

// Set while the program's objects are made, before main and so before any
// thread has allocated: the heap limit below holds only for threads that come
// after it.
void limitAllocatorForPictures() {
#if defined(__GLIBC__)
    // Fixed, so that the allocator never changes it by itself: pictures up to
    // 2048x2048 and their files come from the heap and are reused hot; only
    // what a very large picture needs while it is decoded is mapped apart.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // The heap's top is not cut back at every free, only by the returner.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // One heap for every thread. A thread that decodes ahead would otherwise get
    // a heap of its own, whose free top the returner cannot give back: such
    // heaps kept the largest pictures decoded there, tens of megabytes after a
    // few hundred picks.
    mallopt(M_ARENA_MAX, 1);
#endif
}

[[maybe_unused]] const bool allocatorLimited = (limitAllocatorForPictures(), true);

}  // namespace

void configureAllocatorForPictures() {
    static std::once_flag once;
    std::call_once(once, [] { returner(); });
}

void pictureMemoryFreed(std::size_t bytes) {
    if (bytes >= LargePicture)
        returner().ask();
}

void waitForReturnedMemory() { returner().waitUntilDone(); }

unsigned long memoryReturns() { return returner().returns(); }

}  // namespace imaging::detail
