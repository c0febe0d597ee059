/*
 * Exercises the IStream that CreateStreamOnHGlobal lays over a global memory block: reading,
 * writing, seeking, and who frees the block. The second argument decides ownership: with TRUE the
 * last Release frees the block, with FALSE the test must free it itself. The helpers fill a block,
 * drain a stream from its current position and move that position, and the live block count shows
 * whether ownership was honoured.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/com/com.h"

namespace {

using namespace com;

// The block is exactly text.size() bytes, with no terminating zero, so stream sizes equal text
// lengths. It comes back unlocked and belongs to the caller.
HGLOBAL blockHolding(const std::string& text, UINT flags) {
    HGLOBAL block = GlobalAlloc(flags, text.size());
    std::memcpy(GlobalLock(block), text.data(), text.size());
    GlobalUnlock(block);
    return block;
}

// The three-byte buffer forces several reads, so the stream has to advance its position: "hello,
// world" takes four full reads and a fifth that returns 0 bytes. Testing n is essential, since the
// end is reported as S_FALSE, which SUCCEEDED accepts. The position is left at the end, so callers
// seek before reading again.
std::string readAll(IStream* stream) {
    std::string out;
    char buffer[3];
    std::uint32_t n = 0;
    while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &n)) && n > 0)
        out.append(buffer, n);
    return out;
}

// Returns the new absolute position as reported by the stream. It expects S_OK, so seeks meant to
// fail call Seek directly.
std::uint64_t seek(IStream* stream, std::int64_t move, DWORD origin) {
    ULARGE_INTEGER at;
    EXPECT_EQ(stream->Seek(LARGE_INTEGER{move}, origin, &at), S_OK);
    return at.QuadPart;
}

class Stream : public testing::Test {
protected:
    std::size_t alive = GlobalBlocksAlive();
};

TEST_F(Stream, NotOwningReadsTheBlockAndNeverFreesIt) {
    HGLOBAL block = blockHolding("hello, world", GMEM_FIXED);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, win32::FALSE, &stream), S_OK);
    EXPECT_EQ(readAll(stream), "hello, world");

    STATSTG stat;
    EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 12u);
    EXPECT_EQ(seek(stream, 7, STREAM_SEEK_SET), 7u);
    EXPECT_EQ(readAll(stream), "world");
    // Twelve bytes less 5 is 7; the next seek starts from there and lands on 5, the comma.
    EXPECT_EQ(seek(stream, -5, STREAM_SEEK_END), 7u);
    EXPECT_EQ(seek(stream, -2, STREAM_SEEK_CUR), 5u);
    EXPECT_EQ(readAll(stream), ", world");

    HGLOBAL held = nullptr;
    EXPECT_EQ(GetHGlobalFromStream(stream, &held), S_OK);
    EXPECT_EQ(held, block);
    // The count goes from 1 to 2, and Release reports what is left: 1, then 0.
    stream->AddRef();
    EXPECT_EQ(stream->Release(), 1u);
    EXPECT_EQ(stream->Release(), 0u);
    EXPECT_EQ(GlobalSize(block), 12u);  // still there
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalBlocksAlive(), alive);
}

TEST_F(Stream, OwningGrowsTheBlockWithWritesAndFreesItOnTheLastRelease) {
    // Movable, because a fixed block could not grow under the writes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 0);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, win32::TRUE, &stream), S_OK);
    std::uint32_t written = 0;
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(stream->Write("0123456789", 10, &written), S_OK);
        EXPECT_EQ(written, 10u);
    }
    // The block size follows the bytes written, 100 times 10, with no spare capacity showing.
    EXPECT_EQ(GlobalSize(block), 1000u);
    EXPECT_EQ(seek(stream, 995, STREAM_SEEK_SET), 995u);
    EXPECT_EQ(readAll(stream), "56789");

    // Dropping the extra reference must not free the block; the Release after it does.
    stream->AddRef();
    stream->Release();
    EXPECT_EQ(GlobalBlocksAlive(), alive + 1);
    stream->Release();
    // Size 0 is the answer for a handle that is no longer valid.
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalBlocksAlive(), alive);
}

TEST_F(Stream, WithoutABlockMakesItsOwn) {
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, win32::TRUE, &stream), S_OK);
    EXPECT_EQ(GlobalBlocksAlive(), alive + 1);
    // The count pointer is optional. The write leaves the position at 3, so without the seek below
    // nothing would be read back.
    EXPECT_EQ(stream->Write("abc", 3, nullptr), S_OK);
    EXPECT_EQ(seek(stream, 0, STREAM_SEEK_SET), 0u);
    EXPECT_EQ(readAll(stream), "abc");
    stream->Release();
    EXPECT_EQ(GlobalBlocksAlive(), alive);
}

TEST_F(Stream, EmptyBlockReadsNothing) {
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 0);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, win32::FALSE, &stream), S_OK);
    char c = 'x';
    // Starts at 7 so that the 0 expected below must have been written by Read.
    std::uint32_t n = 7;
    EXPECT_EQ(stream->Read(&c, 1, &n), S_FALSE);
    EXPECT_EQ(n, 0u);
    stream->Release();
    GlobalFree(block);
}

// After "XY" the position is 2, so ten more bytes would need a block of 12, and a fixed block of 4
// cannot grow. The write is all or nothing: the two bytes that would still fit are not stored, and
// written drops to 0.
TEST_F(Stream, WritePastTheEndOfAFixedBlockFailsAndChangesNothing) {
    HGLOBAL block = blockHolding("abcd", GMEM_FIXED);
    IStream* stream = nullptr;
    CreateStreamOnHGlobal(block, win32::FALSE, &stream);
    std::uint32_t written = 9;
    EXPECT_EQ(stream->Write("XY", 2, &written), S_OK);
    EXPECT_EQ(stream->Write("0123456789", 10, &written), STG_E_MEDIUMFULL);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(GlobalSize(block), 4u);
    seek(stream, 0, STREAM_SEEK_SET);
    EXPECT_EQ(readAll(stream), "XYcd");
    stream->Release();
    GlobalFree(block);
}

TEST_F(Stream, SeekBeforeTheStartOrWithABadOriginIsRefused) {
    HGLOBAL block = blockHolding("abcd", GMEM_FIXED);
    IStream* stream = nullptr;
    CreateStreamOnHGlobal(block, win32::FALSE, &stream);
    seek(stream, 2, STREAM_SEEK_SET);
    // From position 2 this would land on -1.
    EXPECT_EQ(stream->Seek(LARGE_INTEGER{-3}, STREAM_SEEK_CUR, nullptr), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(stream->Seek(LARGE_INTEGER{0}, 7, nullptr), STG_E_INVALIDFUNCTION);
    // The end is at 4, so adding INT64_MAX would overflow a signed 64-bit position.
    EXPECT_EQ(stream->Seek(LARGE_INTEGER{INT64_MAX}, STREAM_SEEK_END, nullptr), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(readAll(stream), "cd");  // the position did not move
    // Past the end is a valid position, unlike before the start; reading there gives nothing.
    EXPECT_EQ(seek(stream, 100, STREAM_SEEK_SET), 100u);
    EXPECT_EQ(readAll(stream), "");
    stream->Release();
    GlobalFree(block);
}

// The stream does not own the block, so the test may free it early. Later calls must then report
// failure, with the read count set to 0, and Release must not disturb the live count.
TEST_F(Stream, BlockFreedUnderTheStreamOnlyMakesCallsFail) {
    HGLOBAL block = blockHolding("abcd", GMEM_MOVEABLE);
    IStream* stream = nullptr;
    CreateStreamOnHGlobal(block, win32::FALSE, &stream);
    GlobalFree(block);
    char buffer[4];
    std::uint32_t n = 1;
    EXPECT_TRUE(FAILED(stream->Read(buffer, 4, &n)));
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(FAILED(stream->Write("ab", 2, &n)));
    stream->Release();
    EXPECT_EQ(GlobalBlocksAlive(), alive);
}

TEST_F(Stream, BadArgumentsAreRefused) {
    // A non-null junk value, so that the null seen after the failed call proves the output was
    // cleared.
    IStream* stream = reinterpret_cast<IStream*>(std::uintptr_t(1));
    HGLOBAL stale = GlobalAlloc(GMEM_FIXED, 1);
    GlobalFree(stale);
    EXPECT_EQ(CreateStreamOnHGlobal(stale, win32::TRUE, &stream), E_INVALIDARG);
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, win32::TRUE, nullptr), E_INVALIDARG);
    EXPECT_EQ(GetHGlobalFromStream(nullptr, &stale), E_INVALIDARG);
    EXPECT_EQ(GlobalBlocksAlive(), alive);

    // A working stream is needed to reach the pointer checks of its methods; it owns its block, so
    // one Release restores the count.
    CreateStreamOnHGlobal(nullptr, win32::TRUE, &stream);
    EXPECT_EQ(stream->Read(nullptr, 4, nullptr), STG_E_INVALIDPOINTER);
    EXPECT_EQ(stream->Write(nullptr, 4, nullptr), STG_E_INVALIDPOINTER);
    EXPECT_EQ(stream->Stat(nullptr, 0), STG_E_INVALIDPOINTER);
    stream->Release();
    EXPECT_EQ(GlobalBlocksAlive(), alive);
}

}  // namespace
