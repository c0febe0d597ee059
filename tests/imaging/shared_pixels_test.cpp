// Pictures decoded from identical bytes share their pixels, and nothing of that
// sharing shows in what they hold or how long they live.

#include <gtest/gtest.h>

#include <cstring>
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

}  // namespace
