// Thread handles on pthreads. A thread is ended by TerminateThread at its next
// cancellation point (a sleep, a blocking read, a condition wait).

#include "platform/win32/thread.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/win32/window_system.h"

namespace win32 {

namespace {

// Shared by the handle table, the running thread and any waiter, so it outlives a handle closed
// early. The mutex guards done and the thread id.
struct ThreadState {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    pthread_t thread{};
    LPTHREAD_START_ROUTINE start = nullptr;
    void* parameter = nullptr;
};

// Marks the thread done however it ends: a return or the unwinding of a cancel.
struct DoneOnExit {
    std::shared_ptr<ThreadState> state;
    ~DoneOnExit() {
        std::lock_guard lock(state->mutex);
        state->done = true;
        state->finished.notify_all();
    }
};

std::mutex tableMutex;
std::unordered_map<std::uintptr_t, std::shared_ptr<ThreadState>>& threads() {
    static auto* table = new std::unordered_map<std::uintptr_t, std::shared_ptr<ThreadState>>();
    return *table;
}

// Returns a shared copy, which keeps the state alive after the table lock is released even if
// CloseHandle removes the entry. An unknown handle gives null.
std::shared_ptr<ThreadState> findThread(HANDLE handle) {
    std::lock_guard lock(tableMutex);
    auto it = threads().find(reinterpret_cast<std::uintptr_t>(handle));
    return it == threads().end() ? nullptr : it->second;
}

void* run(void* argument) {
    auto* owned = static_cast<std::shared_ptr<ThreadState>*>(argument);
    // The guard takes its own reference, and the heap copy is deleted before the routine starts,
    // so a cancel inside the routine cannot leak it. The routine's return value is dropped.
    DoneOnExit guard{*owned};
    delete owned;
    guard.state->start(guard.state->parameter);
    return nullptr;
}

}  // namespace

HANDLE CreateThread(void*, std::size_t stackSize, LPTHREAD_START_ROUTINE start, void* parameter, DWORD,
                    DWORD* threadId) {
    if (!start) return nullptr;
    auto state = std::make_shared<ThreadState>();
    state->start = start;
    state->parameter = parameter;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Nobody joins these threads; their end is reported through done and the condition variable
    // instead.
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // A smaller size, including 0, keeps the default stack.
    if (stackSize >= std::size_t(PTHREAD_STACK_MIN)) pthread_attr_setstacksize(&attributes, stackSize);
    auto* argument = new std::shared_ptr<ThreadState>(state);
    // Hold the state's lock so that TerminateThread cannot see the thread id unset.
    std::unique_lock lock(state->mutex);
    int failed = pthread_create(&state->thread, &attributes, run, argument);
    pthread_attr_destroy(&attributes);
    if (failed) {
        // On success run deletes the argument; here no thread exists to do it.
        delete argument;
        return nullptr;
    }
    lock.unlock();
    HANDLE handle = reinterpret_cast<HANDLE>(detail::newHandleValue());
    {
        std::lock_guard tableLock(tableMutex);
        threads().emplace(reinterpret_cast<std::uintptr_t>(handle), state);
    }
    // The id is the handle's value cut to 32 bits, not a number from the system.
    if (threadId) *threadId = DWORD(reinterpret_cast<std::uintptr_t>(handle));
    return handle;
}

// Also returns TRUE for a thread that has already finished. The id of a detached thread is invalid
// after its end, so the test and the cancel stay under one lock.
BOOL TerminateThread(HANDLE thread, DWORD) {
    auto state = findThread(thread);
    if (!state) return FALSE;
    std::lock_guard lock(state->mutex);
    // Until done is set the thread is alive: it needs this lock to finish.
    if (!state->done) pthread_cancel(state->thread);
    return TRUE;
}

// Only forgets the handle: the thread runs on, and waits already begun still complete. Closing it
// again returns FALSE.
BOOL CloseHandle(HANDLE handle) {
    std::lock_guard lock(tableMutex);
    return threads().erase(reinterpret_cast<std::uintptr_t>(handle)) ? TRUE : FALSE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    auto state = findThread(handle);
    if (!state) return WAIT_FAILED;
    std::unique_lock lock(state->mutex);
    auto done = [&] { return state->done; };
    // Handled apart because as a plain number it would time out after about 49.7 days. The
    // predicate covers spurious wakeups and a thread that finished before the wait; a timeout of 0
    // just polls.
    if (milliseconds == INFINITE) {
        state->finished.wait(lock, done);
        return WAIT_OBJECT_0;
    }
    return state->finished.wait_for(lock, std::chrono::milliseconds(milliseconds), done) ? WAIT_OBJECT_0
                                                                                          : WAIT_TIMEOUT;
}

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace win32
