// Pictures near and over the limits: the size is read from the header before any
// pixel data reaches the decoder, large ones keep reduced pixels and their own size.

#include <gtest/gtest.h>

#include <string>

#include "platform/imaging/picture_decoder.h"
#include "platform/imaging/picture_format.h"
#include "tests/support/test_pictures.h"

namespace {

using testpictures::Bytes;

struct Large {
    int width, height;
    int keptWidth, keptHeight;
};

class LargePicture : public testing::TestWithParam<Large> {};

TEST_P(LargePicture, KeepsAtMostTheLongSideLimitAndReportsItsOwnSize) {
    const Large& c = GetParam();
    const imaging::Pixels pixels = imaging::decode(testpictures::hugePng(c.width, c.height));
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels.width(), c.width);
    EXPECT_EQ(pixels.height(), c.height);
    EXPECT_EQ(cairo_image_surface_get_width(pixels.surface()), c.keptWidth);
    EXPECT_EQ(cairo_image_surface_get_height(pixels.surface()), c.keptHeight);
    const std::size_t kept =
        std::size_t(cairo_image_surface_get_stride(pixels.surface())) * cairo_image_surface_get_height(pixels.surface());
    EXPECT_LE(kept, 16u << 20);
    // Reduced or not, it is the picture: black and opaque everywhere.
    EXPECT_EQ(testpictures::pixelAt(pixels.surface(), c.keptWidth / 2, c.keptHeight - 1), 0xFF000000u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargePicture,
                         testing::Values(Large{8000, 6000, 2048, 1536}, Large{3000, 7000, 878, 2048},
                                         Large{2048, 2048, 2048, 2048}, Large{2049, 3, 2048, 3},
                                         Large{16384, 1, 2048, 1}, Large{1, 9000, 1, 2048}));

TEST(LargePicture, OverTheLimitsIsRefusedFromItsHeaderAlone) {
    // A whole, valid picture: only its size is wrong.
    EXPECT_FALSE(imaging::decode(testpictures::hugePng(16000, 16000)));
    EXPECT_FALSE(imaging::decode(testpictures::hugePng(16385, 8)));
}

struct Header {
    const char* name;
    Bytes bytes;
    std::size_t expected;  // 0: none
};

// A PNG's chunks before its pixel data: signature, IHDR, then an ancillary chunk.
Bytes withTextChunkBeforeIdat(Bytes png) {
    const std::size_t idat = 8 + 25;  // the signature and IHDR
    const std::string text("tEXtComment\0a comment of some length", 36);
    Bytes chunk = {0, 0, 0, std::uint8_t(text.size() - 4)};
    chunk.insert(chunk.end(), text.begin(), text.end());
    const std::uint32_t crc = testpictures::crc32(chunk.data() + 4, chunk.size() - 4);
    for (int shift : {24, 16, 8, 0})
        chunk.push_back(std::uint8_t(crc >> shift));
    png.insert(png.begin() + idat, chunk.begin(), chunk.end());
    return png;
}

Bytes firstBytes(Bytes bytes, std::size_t n) {
    bytes.resize(n);
    return bytes;
}

class HeaderLength : public testing::TestWithParam<Header> {};

TEST_P(HeaderLength, EndsWhereThePixelDataBegins) {
    const Header& h = GetParam();
    EXPECT_EQ(imaging::detail::headerLength(imaging::detail::sniffFormat(h.bytes), h.bytes), h.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, HeaderLength,
    testing::Values(Header{"png", testpictures::pngClaiming(4, 4), 8 + 25 + 8},
                    Header{"pngWithTextFirst", withTextChunkBeforeIdat(testpictures::pngClaiming(4, 4)),
                           8 + 25 + 44 + 8},
                    Header{"pngCutInItsHeader", firstBytes(testpictures::solidPng(4, 4, 0xFF000000), 20), 0},
                    Header{"jpeg", testpictures::solidJpeg(8, 8, 0x808080), 0}, Header{"empty", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
