// Thread handles.

#include <atomic>
#include <chrono>

#include "tests/win32/win32_fixture.h"

namespace win32::testing {
namespace {

// Written on the new thread and read by the test thread, hence atomic. It outlives a single test
// run, so the test sets it to 0 before starting its thread.
std::atomic<int> ran{0};

DWORD quick(void* p) {
    ran += *static_cast<int*>(p);
    return 0;
}

// Never returns, so a thread running it ends only when something ends it from outside. The sleep
// keeps the loop from taking a whole core.
DWORD waitsForever(void*) {
    for (;;) Sleep(10);
}

TEST(ThreadTest, AThreadRunsAndIsWaitedFor) {
    int add = 5;
    ran = 0;
    DWORD id = 0;
    HANDLE t = CreateThread(nullptr, 0, quick, &add, 0, &id);
    ASSERT_TRUE(t);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(ran.load(), 5);
    EXPECT_TRUE(TerminateThread(t, 0));  // already over: nothing to end
    EXPECT_TRUE(CloseHandle(t));
    EXPECT_FALSE(CloseHandle(t));
}

TEST(ThreadTest, TerminateEndsAWaitingThread) {
    HANDLE t = CreateThread(nullptr, 0, waitsForever, nullptr, 0, nullptr);
    ASSERT_TRUE(t);
    // The 20 ms wait has to time out first: it shows the thread is still running, so the later
    // WAIT_OBJECT_0 comes from the termination.
    EXPECT_EQ(WaitForSingleObject(t, 20), WAIT_TIMEOUT);
    EXPECT_TRUE(TerminateThread(t, 0));
    EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(t));
}

TEST(ThreadTest, BadHandlesAreRefused) {
    HANDLE made = reinterpret_cast<HANDLE>(std::uintptr_t(0x5555));
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
    EXPECT_FALSE(TerminateThread(made, 0));
    EXPECT_FALSE(TerminateThread(nullptr, 0));
    EXPECT_FALSE(CloseHandle(made));
    EXPECT_EQ(WaitForSingleObject(made, 0), WAIT_FAILED);
}

}  // namespace
}  // namespace win32::testing
