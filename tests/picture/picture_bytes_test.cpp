/*
 * Follows encoded image bytes from the caller through a memory block and a stream to a decoded
 * picture and its pixels in a box. The picture tests set bytes on a control, pump the paint and
 * check three things: the colour shown, the picture held, and the counts of living images and
 * blocks against those taken in SetUp. Input that cannot be decoded must end as no picture, with
 * nothing left behind. The last group tests the stream class by itself, without a window, for its
 * copying and freeing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "picture/fit_size.h"
#include "picture/global_memory_stream.h"
#include "picture/image_from_bytes.h"
#include "picture/picture_memory.h"
#include "picture/png_picture_box.h"
#include "tests/picture/picture_fixture.h"
#include "tests/support/test_pictures.h"

namespace {

using picturetest::background;
using picturetest::near;
using picturetest::RightColour;
using testpictures::Bytes;
namespace key = picture::key;

// A 200x100 box at (50, 40) of a 300x200 parent, drawing Stretch.
class PictureBytes : public picturetest::PictureTest {
protected:
    static constexpr int ParentWidth = 300, Left = 50, Top = 40, Width = 200, Height = 100;

    void SetUp() override {
        PictureTest::SetUp();
        parent = makeParent(ParentWidth, 200);
        box = makeStatic(parent, Left, Top, Width, Height);
        control.attachPictureBox(box);
        // Stretch covers the whole box, so a sample at any point of it tells whether the picture
        // is shown.
        control.setDrawMode(picture::DrawMode::Stretch);
        pump();
        // Baselines taken after attaching, so later differences come from the pictures alone.
        images = gdiplus::GdipImagesAlive();
        blocks = com::GlobalBlocksAlive();
    }
    std::uint32_t at(int x, int y) const { return pixel(parent, Left + x, Top + y); }
    // The box shows what lies beneath it, the parent's two halves.
    void expectBackgroundOnly() const {
        // These are parent columns 52, 140, 160 and 247, two in each half.
        for (int x : {2, 90, 110, 197})
            EXPECT_EQ(at(x, 50), background(Left + x, ParentWidth)) << x;
    }
    // Reads the handle the control holds, null when there is none. It remains the control's to
    // release.
    picture::Picture shown() const { return reinterpret_cast<picture::Picture>(control.getProperty(key::BackImage)); }

    win32::HWND parent = nullptr;
    win32::HWND box = nullptr;
    picture::PngPictureBox control;
    std::size_t images = 0;
    std::size_t blocks = 0;
};

TEST_F(PictureBytes, EmptyBytesGiveNoPictureAndLeaveNoBlock) {
    // An empty input returns null directly from the loader; the control is then given the same and
    // must show nothing.
    EXPECT_EQ(picture::loadImageFromBytes({}), nullptr);
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
    control.setImageBytes({});
    pump();
    EXPECT_EQ(shown(), nullptr);
    expectBackgroundOnly();
}

// An encoded picture of one colour, or whose first frame is, and the RGB value expected on screen.
struct FormatCase {
    const char* name;
    Bytes bytes;
    std::uint32_t colour;
};

TEST_F(PictureBytes, EveryFormatThatDecodesIsShown) {
    const FormatCase cases[] = {
        {"PNG", testpictures::solidPng(16, 16, 0xFFFF0000), 0xFF0000},
        {"JPEG", testpictures::solidJpeg(16, 16, 0x00FF00), 0x00FF00},
        {"BMP", testpictures::solidBmp(16, 16, 0xFFFF00), 0xFFFF00},
        {"animated GIF, frame 0", testpictures::twoFrameGifOwnPalettes(), 0xFF0000},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops here if the sample could not be made, since empty bytes would look like a decoder
        // failure below.
        ASSERT_FALSE(c.bytes.empty());
        control.setImageBytes(c.bytes);
        pump();
        EXPECT_NE(shown(), nullptr);
        // The tolerance of 12 leaves room for JPEG, which does not keep colours exactly.
        EXPECT_TRUE(near(at(100, 50), c.colour, 12)) << std::hex << at(100, 50);
        EXPECT_TRUE(near(at(10, 10), c.colour, 12)) << std::hex << at(10, 10);
    }
    // An animation does not move on by itself.
    win32::InvalidateRect(parent, nullptr, win32::FALSE);
    pump();
    EXPECT_TRUE(near(at(100, 50), 0xFF0000, 12));
    // Four pictures were set one after another and one is alive, so each replacement released the
    // one before.
    EXPECT_EQ(gdiplus::GdipImagesAlive(), images + 1);
}

// A block for the bytes is not cleared first: whatever the heap held there before
// must be overwritten by them, every byte, or the picture would be another.
TEST_F(PictureBytes, ABlockWhereTheHeapHadOtherBytesHoldsExactlyTheGivenOnes) {
    const Bytes bytes = testpictures::softNoisePng(64, 48);
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 8; ++i) {  // leave freed blocks of that size full of junk
            // GMEM_FIXED memory is not zeroed. Each of the eight blocks gets its own filler, 0xA5
            // to 0xAC, so leftovers would differ from the picture's bytes in the comparison.
            win32::HGLOBAL junk = com::GlobalAlloc(com::GMEM_FIXED, bytes.size());
            std::memset(com::GlobalLock(junk), 0xA5 + i, bytes.size());
            com::GlobalUnlock(junk);
            com::GlobalFree(junk);
        }
        // Declared inside the loop, so its block is freed at the end of each round and the next
        // one starts anew.
        picture::GlobalMemoryStream memory;
        ASSERT_NE(memory.open(bytes, true), nullptr);
        EXPECT_EQ(memory.getSize(), bytes.size());
        EXPECT_EQ(memory.getBytes(), bytes);
    }
    // The same through the control: opaque blue must come out, not a picture made of leftovers.
    control.setImageBytes(testpictures::solidPng(32, 32, 0xFF0000FF));
    pump();
    EXPECT_TRUE(near(at(100, 50), 0x0000FF, 4));
}

TEST_F(PictureBytes, TheCallersBytesMayChangeRightAfterwards) {
    Bytes bytes = testpictures::solidPng(32, 32, 0xFFFF0000);
    control.setImageBytes(bytes);
    // The bytes are overwritten and their memory given up before the first paint. A control that
    // only kept a pointer to them would draw from junk or from freed memory.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t(0xAB));
    bytes.clear();
    bytes.shrink_to_fit();
    pump();
    EXPECT_TRUE(near(at(100, 50), 0xFF0000, 4));
    // Repeated because a GDI+ image may go back to its stream after loading, so the private copy
    // must last beyond the first paint.
    for (int i = 0; i < 3; ++i) {  // much later, repainted from the parent up
        win32::InvalidateRect(parent, nullptr, win32::FALSE);
        pump();
        EXPECT_TRUE(near(at(100, 50), 0xFF0000, 4));
    }
}

TEST_F(PictureBytes, TwoControlsGivenTheSameBytesGetTwoPictures) {
    picture::PngPictureBox other;
    // This box spans (10, 150) to (49, 189), so the parent pixel (30, 170) sampled below is its
    // centre.
    other.attachPictureBox(makeStatic(parent, 10, 150, 40, 40));
    other.setDrawMode(picture::DrawMode::Stretch);
    const Bytes bytes = testpictures::solidPng(16, 16, 0xFFFF0000);
    control.setImageBytes(bytes);
    other.setImageBytes(bytes);
    pump();
    const auto otherPicture = reinterpret_cast<picture::Picture>(other.getProperty(key::BackImage));
    ASSERT_NE(shown(), nullptr);
    ASSERT_NE(otherPicture, nullptr);
    EXPECT_NE(shown(), otherPicture);
    // One block for each picture; sharing one would leave the second picture without data once the
    // first is released.
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks + 2);

    control.setImage(nullptr);
    pump();
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks + 1);
    EXPECT_TRUE(near(pixel(parent, 30, 170), 0xFF0000, 4));
    // Makes the remaining picture draw again after the other's block is gone, rather than trusting
    // pixels already on the surface.
    win32::InvalidateRect(parent, nullptr, win32::FALSE);
    pump();
    EXPECT_TRUE(near(pixel(parent, 30, 170), 0xFF0000, 4));
}

TEST_F(PictureBytes, APictureKeepsItsBlockExactlyAsLongAsItself) {
    // There is no pump in this test: blocks and images are taken and released inside the calls,
    // not at the next paint.
    control.setImageBytes(testpictures::solidPng(16, 16, 0xFFFF0000));
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks + 1);
    EXPECT_EQ(gdiplus::GdipImagesAlive(), images + 1);
    control.setImageBytes(testpictures::solidPng(16, 16, 0xFF00FF00));  // replaces the first
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks + 1);
    EXPECT_EQ(gdiplus::GdipImagesAlive(), images + 1);
    control.setImageBytes({});  // a failed decode releases the shown picture too
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
    EXPECT_EQ(gdiplus::GdipImagesAlive(), images);
    // An absolute zero, not a difference: no picture may still be recorded as owning a block.
    EXPECT_EQ(picture::picturesHoldingMemory(), 0u);
}

// Works on its own copy. The header survives in the first half, so decoding can start but runs out
// of data.
Bytes truncated(Bytes b) {
    b.resize(b.size() / 2);
    return b;
}
// Changes 16 bytes from the middle on. XOR with a nonzero value alters each of them, and the
// length stays as it was. The input needs at least 31 bytes, or the loop would run past its end.
Bytes damaged(Bytes b) {
    for (std::size_t i = b.size() / 2; i < b.size() / 2 + 16; ++i)
        b[i] ^= 0x5A;
    return b;
}
Bytes randomBytes(std::size_t n) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    Bytes b(n);
    for (auto& v : b)
        v = std::uint8_t(random());
    return b;
}

TEST_F(PictureBytes, BadInputEndsAsNoPicture) {
    const Bytes good = testpictures::noisePng(64, 64);
    // A PNG file starts with an 8-byte signature, so this looks like a PNG and holds nothing more.
    Bytes signatureOnly(good.begin(), good.begin() + 8);
    const std::pair<const char*, Bytes> cases[] = {
        {"truncated PNG", truncated(good)},
        {"damaged PNG", damaged(good)},
        {"zero length", {}},
        {"signature only", signatureOnly},
        {"random bytes", randomBytes(4096)},
        {"truncated JPEG", truncated(testpictures::solidJpeg(64, 64, 0x00FF00))},
        {"30000x30000 PNG", testpictures::hugePng(30000, 30000)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A good picture goes first in each case. The null afterwards then proves that bad bytes
        // remove what was shown, rather than that nothing was ever set.
        control.setImageBytes(testpictures::solidPng(16, 16, 0xFFFF0000));
        pump();
        control.setImageBytes(bytes);
        pump();
        EXPECT_EQ(shown(), nullptr);
        expectBackgroundOnly();
        // Covers both the replaced picture and whatever the failed attempt allocated.
        EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
        EXPECT_EQ(gdiplus::GdipImagesAlive(), images);
    }
}

// A picture larger than the decoder keeps is placed and sized by its own size: the
// box shows the fit of the whole picture, black to its edges and nothing beyond.
TEST_F(PictureBytes, ALargePictureIsFittedByItsOwnSize) {
    control.setDrawMode(picture::DrawMode::FitCenter);
    for (auto [width, height] : {std::pair{8000, 6000}, std::pair{3000, 7000}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        control.setImageBytes(testpictures::hugePng(width, height));
        pump();
        ASSERT_NE(shown(), nullptr);
        // For 8000x6000 the height is the tighter limit: 100 / 6000 is less than 200 / 8000, so
        // the fit is about 133x100 and starts near x = 33 and y = 0.
        const picture::FittedSize fit = picture::fitSize(width, height, Width, Height);
        const int x = (Width - fit.width) / 2;
        const int y = (Height - fit.height) / 2;
        // First, middle and last row of the fit. In each, the outermost picture columns must be
        // pure black and their outer neighbours pure background, with no tolerance, so an edge
        // that is off by one pixel or blended fails.
        for (int row : {y, y + fit.height / 2, y + fit.height - 1}) {
            EXPECT_EQ(at(x - 1, row), background(Left + x - 1, ParentWidth)) << row;
            EXPECT_EQ(at(x, row), 0x000000u) << row;
            EXPECT_EQ(at(x + fit.width - 1, row), 0x000000u) << row;
            EXPECT_EQ(at(x + fit.width, row), background(Left + x + fit.width, ParentWidth)) << row;
        }
        // When the fit takes the full height, the rows above and below it lie outside the box and
        // there is nothing to check.
        if (y > 0) {
            EXPECT_EQ(at(x + fit.width / 2, y - 1), background(Left + x + fit.width / 2, ParentWidth));
            EXPECT_EQ(at(x + fit.width / 2, y + fit.height), background(Left + x + fit.width / 2, ParentWidth));
        }
    }
}

// Two boxes of one size over one colour of the parent, given the same bytes: each
// shows exactly what one box alone showed, also after the other let go of it.
TEST_F(PictureBytes, TheSamePictureInTwoBoxesDrawsAsInOneAlone) {
    // Rows 145 to 194 lie below the fixture's own box, which ends at row 139. Both new boxes also
    // lie right of x = 150, so they have the same ground colour and can be compared pixel by
    // pixel.
    constexpr int BoxWidth = 60, BoxHeight = 50, BoxTop = 145;
    // Copies the 3000 pixels of a box row by row; equal vectors mean equal drawings.
    const auto capture = [&](int left) {
        std::vector<std::uint32_t> seen;
        for (int y = 0; y < BoxHeight; ++y)
            for (int x = 0; x < BoxWidth; ++x)
                seen.push_back(pixel(parent, left + x, BoxTop + y));
        return seen;
    };
    // Starts from the parent, so both boxes are drawn again on a new background.
    const auto repaintAll = [&] {
        win32::InvalidateRect(parent, nullptr, win32::FALSE);
        pump();
    };
    picture::PngPictureBox first, second;
    first.attachPictureBox(makeStatic(parent, 160, BoxTop, BoxWidth, BoxHeight));
    second.attachPictureBox(makeStatic(parent, 230, BoxTop, BoxWidth, BoxHeight));
    first.setDrawMode(picture::DrawMode::FitCenter);
    second.setDrawMode(picture::DrawMode::FitCenter);
    const Bytes bytes = testpictures::softNoisePng(300, 220);
    first.setImageBytes(bytes);
    pump();
    // The reference for all later comparisons, taken before the second box has a picture.
    const auto alone = capture(160);
    const auto isGround = [](std::uint32_t c) { return c == RightColour; };
    EXPECT_FALSE(std::all_of(alone.begin(), alone.end(), isGround));  // the picture shows

    second.setImageBytes(bytes);
    pump();
    repaintAll();
    EXPECT_EQ(capture(160), alone);
    EXPECT_EQ(capture(230), alone);

    // The second box must not lose anything with this release, and the first must be left with
    // plain ground.
    first.setImage(nullptr);
    pump();
    repaintAll();
    EXPECT_EQ(capture(230), alone);
    const auto emptied = capture(160);
    EXPECT_TRUE(std::all_of(emptied.begin(), emptied.end(), isGround));
}

class MemoryStream : public ::testing::Test {
protected:
    // Set when the fixture is constructed, before the test body opens any stream.
    std::size_t blocks = com::GlobalBlocksAlive();
};

TEST_F(MemoryStream, FromBytesHoldsAPrivateCopyThatTheStreamReads) {
    {
        // The inner scope ends the stream object early, so the last check can see that its
        // destructor freed the block.
        Bytes bytes{1, 2, 3, 4, 5};
        picture::GlobalMemoryStream memory;
        com::IStream* stream = memory.open(bytes, true);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(memory.getStream(), stream);
        // Changes the caller's byte after opening; the copy must still begin with 1.
        bytes[0] = 99;
        EXPECT_EQ(memory.getSize(), 5u);
        EXPECT_EQ(memory.getBytes(), (Bytes{1, 2, 3, 4, 5}));
        // Asks for 8 bytes where 5 exist. A short read still counts as success, so the count tells
        // how many are valid.
        std::uint8_t read[8] = {};
        std::uint32_t count = 0;
        EXPECT_TRUE(com::SUCCEEDED(stream->Read(read, sizeof read, &count)));  // S_FALSE: fewer than asked
        EXPECT_EQ(count, 5u);
        EXPECT_EQ(read[4], 5);
        EXPECT_EQ(com::GlobalBlocksAlive(), blocks + 1);
    }
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
}

TEST_F(MemoryStream, EmptyGivesBackWhatWasWrittenAndFreesItsBlockOnce) {
    {
        picture::GlobalMemoryStream memory;
        // Opened with false and no bytes, the stream starts at size 0 and grows as it is written
        // to.
        com::IStream* stream = memory.open({}, false);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(memory.getSize(), 0u);
        const std::uint8_t text[] = {'a', 'b', 'c'};
        std::uint32_t written = 0;
        stream->Write(text, 3, &written);
        EXPECT_EQ(memory.getBytes(), (Bytes{'a', 'b', 'c'}));
        // Frees the block ahead of the destructor, which must then not free it a second time.
        memory.freeBlock();
        EXPECT_EQ(memory.getStream(), stream);  // freeBlock leaves the stream
        EXPECT_EQ(memory.getSize(), 0u);
    }
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
}

TEST_F(MemoryStream, OpeningAgainFreesTheFormerBlock) {
    picture::GlobalMemoryStream memory;
    memory.open(Bytes{1, 2}, true);
    memory.open(Bytes{3}, true);
    // Still one block after two calls: the second open released what the first had taken.
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks + 1);
    EXPECT_EQ(memory.getBytes(), Bytes{3});
    memory.open({}, true);  // a block of 0 bytes and a stream, like any other
    EXPECT_NE(memory.getStream(), nullptr);
    EXPECT_EQ(memory.getSize(), 0u);
    EXPECT_TRUE(memory.getBytes().empty());
}

}  // namespace
