/*
 * Exercises the GDI+ flat calls that start the library, load a picture from a stream and ask for
 * its size and frames. The pictures are encoded in memory and mostly go through load(), which has
 * released its stream and block by the time the image is queried. Images are counted before and
 * after where a leak is the point, and a test that gets an image disposes it itself. The refusal
 * cases share one parameterised test that looks at the status, the output pointer and both live
 * counts.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/com/com.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/support/test_pictures.h"

namespace {

using namespace gdiplus;
using gdiplustest::Bytes;
using gdiplustest::load;

// The first two calls differ only in the version field, so the second status can come from nothing
// else. The last two each leave out one required pointer; the third argument is null throughout
// and accepted.
TEST(Startup, GivesATokenForVersionOne) {
    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
    EXPECT_NE(token, 0u);
    input.GdiplusVersion = 0;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
    EXPECT_EQ(GdiplusStartup(&token, nullptr, nullptr), InvalidParameter);
    EXPECT_EQ(GdiplusStartup(nullptr, &input, nullptr), InvalidParameter);
}

TEST(LoadImage, PngGivesItsSizeAsReals) {
    const std::size_t alive = GdipImagesAlive();
    GpImage* image = nullptr;
    ASSERT_EQ(load(testpictures::solidPng(145, 81, 0x80FF0000), &image), Ok);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(GdipImagesAlive(), alive + 1);
    REAL w = 0, h = 0;
    EXPECT_EQ(GdipGetImageDimension(image, &w, &h), Ok);
    // Whole numbers this small are exact in a float, so plain equality is enough.
    EXPECT_EQ(w, 145.0f);
    EXPECT_EQ(h, 81.0f);
    std::uint32_t width = 0, height = 0;
    EXPECT_EQ(GdipGetImageWidth(image, &width), Ok);
    EXPECT_EQ(GdipGetImageHeight(image, &height), Ok);
    EXPECT_EQ(width, 145u);
    EXPECT_EQ(height, 81u);
    EXPECT_EQ(GdipDisposeImage(image), Ok);
    EXPECT_EQ(GdipImagesAlive(), alive);
}

// A picture kept reduced still gives the size its file states: every fit and
// place is computed from it.
TEST(LoadImage, LargePictureGivesItsOwnSizeNotTheKeptOne) {
    GpImage* image = nullptr;
    ASSERT_EQ(load(testpictures::hugePng(8000, 6000), &image), Ok);
    REAL w = 0, h = 0;
    EXPECT_EQ(GdipGetImageDimension(image, &w, &h), Ok);
    EXPECT_EQ(w, 8000.0f);
    EXPECT_EQ(h, 6000.0f);
    EXPECT_EQ(GdipDisposeImage(image), Ok);
}

// The loader must neither rewind nor demand a picture at offset 0. Were it to start at the
// beginning, it would meet the four junk bytes instead of the PNG signature.
TEST(LoadImage, ReadsFromTheStreamsPositionToItsEnd) {
    Bytes bytes = {'j', 'u', 'n', 'k'};
    const Bytes png = testpictures::solidPng(3, 5, 0xFF00FF00);
    bytes.insert(bytes.end(), png.begin(), png.end());
    com::IStream* stream = nullptr;
    // With no block given, the stream allocates its own, and TRUE makes the final Release free it.
    ASSERT_EQ(com::CreateStreamOnHGlobal(nullptr, win32::TRUE, &stream), com::S_OK);
    stream->Write(bytes.data(), std::uint32_t(bytes.size()), nullptr);
    // Write leaves the position after the last byte, where nothing remains to read; offset 4 is
    // the first byte of the PNG.
    stream->Seek(com::LARGE_INTEGER{4}, com::STREAM_SEEK_SET, nullptr);
    GpImage* image = nullptr;
    EXPECT_EQ(GdipLoadImageFromStream(stream, &image), Ok);
    REAL w = 0, h = 0;
    GdipGetImageDimension(image, &w, &h);
    EXPECT_EQ(w, 3.0f);
    EXPECT_EQ(h, 5.0f);
    GdipDisposeImage(image);
    stream->Release();
}

TEST(LoadImage, OtherFormatsDecodeToo) {
    for (const char* type : {"jpeg", "bmp"}) {
        GpImage* image = nullptr;
        EXPECT_EQ(load(testpictures::savedAs(type, 7, 9, 0x102030), &image), Ok) << type;
        REAL w = 0, h = 0;
        GdipGetImageDimension(image, &w, &h);
        EXPECT_EQ(w, 7.0f);
        EXPECT_EQ(h, 9.0f);
        GdipDisposeImage(image);
    }
}

TEST(LoadImage, AnimatedGifHasFramesInTimeAndFrameZeroIsSelectable) {
    GpImage* image = nullptr;
    ASSERT_EQ(load(testpictures::twoFrameGif(), &image), Ok);
    std::uint32_t count = 0;
    EXPECT_EQ(GdipImageGetFrameCount(image, &FrameDimensionTime, &count), Ok);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(GdipImageSelectActiveFrame(image, &FrameDimensionTime, 0), Ok);
    // Frames count from zero: of two frames, 0 and 1 exist and 2 is the first index past the end.
    EXPECT_NE(GdipImageSelectActiveFrame(image, &FrameDimensionTime, 2), Ok);
    const com::GUID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_EQ(GdipImageSelectActiveFrame(image, &other, 0), InvalidParameter);
    EXPECT_EQ(GdipImageSelectActiveFrame(image, nullptr, 0), InvalidParameter);
    GdipDisposeImage(image);
}

// A caller can treat still and animated pictures alike: a PNG reports one frame in the time
// dimension, and selecting it succeeds.
TEST(LoadImage, FrameZeroOfAStillPictureIsSelectable) {
    GpImage* image = nullptr;
    ASSERT_EQ(load(testpictures::solidPng(2, 2, 0xFF000000), &image), Ok);
    EXPECT_EQ(GdipImageSelectActiveFrame(image, &FrameDimensionTime, 0), Ok);
    std::uint32_t count = 0;
    EXPECT_EQ(GdipImageGetFrameCount(image, &FrameDimensionTime, &count), Ok);
    EXPECT_EQ(count, 1u);
    GdipDisposeImage(image);
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
Bytes randomBytes(std::size_t n) {
    std::mt19937 random(11);
    Bytes bytes(n);
    for (auto& b : bytes)
        b = std::uint8_t(random());
    return bytes;
}

Bytes halfOf(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

struct Undecodable {
    const char* name;
    Bytes bytes;
};

class LoadRefuses : public testing::TestWithParam<Undecodable> {};

TEST_P(LoadRefuses, WithAStatusNoImageAndNothingLeftBehind) {
    const std::size_t images = GdipImagesAlive();
    const std::size_t blocks = com::GlobalBlocksAlive();
    // Starts as a non-null value that is no image, so the null check below passes only if the
    // failed load wrote to it.
    GpImage* image = reinterpret_cast<GpImage*>(std::uintptr_t(1));
    EXPECT_NE(load(GetParam().bytes, &image), Ok);
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(GdipImagesAlive(), images);
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
}

// The text before each picture becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bytes, LoadRefuses,
                         testing::Values(Undecodable{"empty", {}}, Undecodable{"random", randomBytes(3000)},
                                         Undecodable{"halfPng", halfOf(testpictures::checkerboardPng(64))},
                                         Undecodable{"halfJpeg", halfOf(testpictures::savedAs("jpeg", 64, 64, 0))},
                                         Undecodable{"halfGif", halfOf(testpictures::twoFrameGif())}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadImage, BadArgumentsAndStaleImagesAreRefused) {
    GpImage* image = nullptr;
    EXPECT_EQ(GdipLoadImageFromStream(nullptr, &image), InvalidParameter);
    ASSERT_EQ(load(testpictures::solidPng(2, 2, 0xFF000000), &image), Ok);
    EXPECT_EQ(GdipDisposeImage(image), Ok);
    GpImage* madeUp = reinterpret_cast<GpImage*>(std::uintptr_t(0x4000));
    // A disposed image, an address that was never an image, and null. The first also covers
    // disposing twice.
    for (GpImage* bad : {image, madeUp, static_cast<GpImage*>(nullptr)}) {
        // No picture is -1 wide, so finding -1 afterwards shows that the refused call left the
        // output alone.
        REAL w = -1, h = -1;
        EXPECT_EQ(GdipGetImageDimension(bad, &w, &h), InvalidParameter);
        EXPECT_EQ(w, -1.0f);
        EXPECT_EQ(GdipImageSelectActiveFrame(bad, &FrameDimensionTime, 0), InvalidParameter);
        EXPECT_EQ(GdipDisposeImage(bad), InvalidParameter);
    }
}

}  // namespace
