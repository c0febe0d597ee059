// Pictures decoded from identical bytes share their pixels, and nothing of that
// sharing shows in what they hold or how long they live.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/imaging/content_cache.h"
#include "platform/imaging/picture_decoder.h"
#include "tests/support/test_pictures.h"

namespace {

using testpictures::Bytes;

// Every byte of the kept pixels, row by row.
std::vector<std::uint8_t> pixelBytes(const imaging::Pixels& pixels) {
    cairo_surface_t* s = pixels.surface();
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int rowBytes = 4 * cairo_image_surface_get_width(s);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        const unsigned char* row = cairo_image_surface_get_data(s) + std::ptrdiff_t(y) * stride;
        out.insert(out.end(), row, row + rowBytes);
    }
    return out;
}

Bytes withExtraByte(Bytes bytes) {
    bytes.push_back(0);  // after IEND: the picture is the same, the bytes are not
    return bytes;
}

struct Pair {
    const char* name;
    Bytes first;
    Bytes second;
    bool shared;
};

class SharedPixels : public testing::TestWithParam<Pair> {};

TEST_P(SharedPixels, OnlyIdenticalBytesShareAndEachShowsItsOwnPicture) {
    const Pair& p = GetParam();
    imaging::Pixels first = imaging::decode(p.first);
    imaging::Pixels second = imaging::decode(p.second);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first.sharesPixelsWith(second), p.shared);
    const auto firstSeen = pixelBytes(first);
    const auto secondSeen = pixelBytes(second);
    first = imaging::Pixels();
    second = imaging::Pixels();
    // Whatever was shared, each held exactly what decoding its bytes alone gives.
    EXPECT_EQ(pixelBytes(imaging::decode(p.first)), firstSeen);
    EXPECT_EQ(pixelBytes(imaging::decode(p.second)), secondSeen);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, SharedPixels,
    testing::Values(
        Pair{"sameBytes", testpictures::softNoisePng(40, 30), testpictures::softNoisePng(40, 30), true},
        Pair{"sameSizeOneColourApart", testpictures::solidPng(16, 16, 0xFFFF0000),
             testpictures::solidPng(16, 16, 0xFFFE0000), false},
        Pair{"samePixelsOneMoreByte", testpictures::softNoisePng(40, 30),
             withExtraByte(testpictures::softNoisePng(40, 30)), false},
        Pair{"sameColourOtherFormat", testpictures::solidPng(16, 16, 0xFF808080),
             testpictures::solidBmp(16, 16, 0x808080), false},
        Pair{"animatedGif", testpictures::twoFrameGif(), testpictures::twoFrameGif(), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SharedPixelsLifetime, APictureFreedWhileAnotherSharesItLeavesThatOneWhole) {
    const Bytes bytes = testpictures::softNoisePng(64, 48);
    const std::size_t before = imaging::detail::decodedPicturesAlive();
    auto first = std::make_unique<imaging::Pixels>(imaging::decode(bytes));
    const auto seen = pixelBytes(*first);
    imaging::Pixels second = imaging::decode(bytes);
    ASSERT_TRUE(second.sharesPixelsWith(*first));
    EXPECT_EQ(imaging::detail::decodedPicturesAlive(), before + 1);

    first.reset();
    EXPECT_EQ(second.width(), 64);
    EXPECT_EQ(pixelBytes(second), seen);
    imaging::Pixels third = imaging::decode(bytes);
    EXPECT_TRUE(third.sharesPixelsWith(second));

    second = imaging::Pixels();
    EXPECT_EQ(pixelBytes(third), seen);
    third = imaging::Pixels();
    // The last one gone, nothing is kept for those bytes: the next decode is new.
    EXPECT_EQ(imaging::detail::decodedPicturesAlive(), before);
    const imaging::Pixels again = imaging::decode(bytes);
    EXPECT_EQ(pixelBytes(again), seen);
}

TEST(SharedPixelsLifetime, IdenticalBytesDecodedOnSeveralThreadsAtOnceEndInOnePicture) {
    const Bytes bytes = testpictures::softNoisePng(256, 256);
    std::vector<imaging::Pixels> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&bytes, &result] { result = imaging::decode(bytes); });
    for (auto& t : threads)
        t.join();
    for (const auto& result : results) {
        ASSERT_TRUE(result);
        EXPECT_TRUE(result.sharesPixelsWith(results.front()));
    }
}

// Bytes whose holder vouches that they never change are kept by holding them, not
// by a copy: a later picture of the same content still finds them, after the one
// who gave them has let them go.
TEST(SharedPixelsLifetime, BytesKeptByTheirHolderOutliveWhoGaveThem) {
    const Bytes png = testpictures::softNoisePng(48, 32);
    auto held = std::make_shared<const Bytes>(png);
    imaging::Pixels first;
    {
        imaging::detail::SharedBytesScope scope(std::shared_ptr<const std::uint8_t>(held, held->data()), *held);
        first = imaging::decode(*held);
        // The same bytes at the same place, given again, are that picture.
        EXPECT_TRUE(imaging::decode(*held).sharesPixelsWith(first));
    }
    const auto seen = pixelBytes(first);
    std::weak_ptr<const Bytes> gone = held;
    held.reset();
    EXPECT_FALSE(gone.expired());  // the picture holds them now
    EXPECT_TRUE(imaging::decode(png).sharesPixelsWith(first));
    Bytes other = png;
    other[other.size() / 2] ^= 1;  // inside the pixel data: another picture, or none
    EXPECT_FALSE(imaging::decode(other).sharesPixelsWith(first));
    EXPECT_EQ(pixelBytes(first), seen);
    first = imaging::Pixels();
    EXPECT_TRUE(gone.expired());
}

// Only the exact bytes of the scope are held; others decoded meanwhile are copied.
TEST(SharedPixelsLifetime, OtherBytesDecodedInsideAScopeAreCopied) {
    auto held = std::make_shared<const Bytes>(testpictures::solidPng(8, 8, 0xFF112233));
    const std::shared_ptr<const std::uint8_t> holder(held, held->data());
    Bytes other = testpictures::solidPng(9, 9, 0xFF445566);
    imaging::Pixels picture;
    {
        imaging::detail::SharedBytesScope scope(holder, *held);
        picture = imaging::decode(other);
    }
    const Bytes copy = other;
    std::fill(other.begin(), other.end(), std::uint8_t(0));
    EXPECT_TRUE(imaging::decode(copy).sharesPixelsWith(picture));
}

}  // namespace
