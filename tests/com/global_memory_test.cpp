/*
 * Checks the GlobalAlloc family by walking blocks through allocate, lock, resize and free, and by
 * feeding it handles and sizes it has to turn down. GlobalBlocksAlive is a count shared by the
 * whole process, so the tests that use it compare with a value taken beforehand, not with zero.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/com/com.h"

namespace {

using namespace com;

class GlobalBlock : public testing::TestWithParam<std::size_t> {
protected:
    // Set while the fixture is built, before the test body allocates, so a leak shows as a
    // difference from this number.
    std::size_t alive = GlobalBlocksAlive();
};

TEST_P(GlobalBlock, FixedAndMovableLockSizeAndFree) {
    for (UINT flags : {GMEM_FIXED, GMEM_MOVEABLE, GMEM_MOVEABLE | GMEM_ZEROINIT}) {
        HGLOBAL block = GlobalAlloc(flags, GetParam());
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(GlobalBlocksAlive(), alive + 1);
        EXPECT_EQ(GlobalSize(block), GetParam());
        auto* bytes = static_cast<std::uint8_t*>(GlobalLock(block));
        // Size 0 comes through here as well: an empty block still has to lock to a non-null
        // address.
        ASSERT_NE(bytes, nullptr);
        if (flags & GMEM_ZEROINIT) {
            for (std::size_t i = 0; i < GetParam(); ++i)
                EXPECT_EQ(bytes[i], 0);
        }
        std::memset(bytes, 0xAB, GetParam());
        GlobalUnlock(block);
        EXPECT_EQ(GlobalFree(block), nullptr);
        EXPECT_EQ(GlobalBlocksAlive(), alive);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlobalBlock, testing::Values(0, 1, 100, 1 << 20));

// The lock count goes 1, 2, then 1 (TRUE) and 0 (FALSE). A further unlock also gives FALSE, so
// FALSE alone does not tell the last unlock from a needless one.
TEST(GlobalMemory, MovableLocksNestAndUnlockSaysWhenTheLastIsGone) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
    void* first = GlobalLock(block);
    EXPECT_EQ(GlobalLock(block), first);
    EXPECT_EQ(GlobalUnlock(block), win32::TRUE);
    EXPECT_EQ(GlobalUnlock(block), win32::FALSE);
    EXPECT_EQ(GlobalUnlock(block), win32::FALSE);  // not locked at all
    GlobalFree(block);
}

TEST(GlobalMemory, BadHandlesAreRefused) {
    const std::size_t alive = GlobalBlocksAlive();
    HGLOBAL stale = GlobalAlloc(GMEM_FIXED, 16);
    GlobalFree(stale);
    // A freed handle, null, and a number GlobalAlloc did not hand out here must all fail the same
    // way.
    for (HGLOBAL bad : {stale, HGLOBAL(nullptr), reinterpret_cast<HGLOBAL>(std::uintptr_t(0x1234567))}) {
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_EQ(GlobalUnlock(bad), win32::FALSE);
        EXPECT_EQ(GlobalSize(bad), 0u);
        EXPECT_EQ(GlobalReAlloc(bad, 10, GMEM_MOVEABLE), nullptr);
    }
    EXPECT_EQ(GlobalFree(stale), stale);  // freeing twice fails and says so
    EXPECT_EQ(GlobalBlocksAlive(), alive);
}

TEST(GlobalMemory, HugeBlocksAreRefusedWithoutAllocating) {
    const std::size_t alive = GlobalBlocksAlive();
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, SIZE_MAX), nullptr);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, MaxGlobalBlockBytes + 1), nullptr);
    EXPECT_EQ(GlobalBlocksAlive(), alive);
}

TEST(GlobalMemory, MovableGrowsKeepingItsBytesButNotWhileLocked) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(block), "abcd", 4);
    // Growing may move the bytes, which would leave the pointer of a lock holder dangling, so a
    // locked block is refused and keeps its size.
    EXPECT_EQ(GlobalReAlloc(block, 4096, GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(GlobalSize(block), 4u);
    GlobalUnlock(block);
    // The handle survives the growth but the address need not, hence the fresh GlobalLock below.
    EXPECT_EQ(GlobalReAlloc(block, 4096, GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalSize(block), 4096u);
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
    // The last added byte reads as zero although GMEM_ZEROINIT was not passed.
    EXPECT_EQ(bytes[4095], 0);
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST(GlobalMemory, FixedKeepsItsAddressSoItDoesNotGrow) {
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 16);
    void* address = GlobalLock(block);
    // GMEM_MOVEABLE in the call does not make a fixed block movable; shrinking from 16 to 8 works
    // because the address can stay.
    EXPECT_EQ(GlobalReAlloc(block, 1 << 16, GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(GlobalReAlloc(block, 8, 0), block);
    EXPECT_EQ(GlobalSize(block), 8u);
    EXPECT_EQ(GlobalLock(block), address);
    GlobalFree(block);
}

}  // namespace
