/*
 * Gives imaging::decode pictures encoded in memory and reads the resulting surface back pixel by
 * pixel. Accepted input must come out as premultiplied ARGB32 with the right size, colours and
 * frame count; refused input shows as a Pixels that tests false. Many of the refused inputs start
 * as a picture that would decode: small helpers take its bytes by value, shorten or alter that
 * copy and return it. The table of refused inputs then gives each kind of damage its own named
 * test.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/imaging/picture_decoder.h"
#include "tests/support/test_pictures.h"

namespace {

using testpictures::Bytes;
using testpictures::near;
using testpictures::pixelAt;

// PNG stores straight alpha, so encoding divides the colours by alpha and decoding multiplies them
// again. Rounding on that way may move a partly transparent pixel by one, hence near() for those
// two; opaque and fully transparent pixels must come back exactly.
TEST(Decode, PngKeepsPerPixelAlphaPremultiplied) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 1);
    cairo_surface_flush(surface);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    px[0] = 0xFFFF0000;  // opaque red
    px[1] = 0x80008000;  // half-transparent green, premultiplied
    px[2] = 0x00000000;  // transparent
    px[3] = 0x40000040;  // quarter blue
    cairo_surface_mark_dirty(surface);
    const Bytes png = testpictures::pngOf(surface);
    cairo_surface_destroy(surface);

    imaging::Pixels pixels = imaging::decode(png);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels.width(), 4);
    EXPECT_EQ(pixels.height(), 1);
    EXPECT_EQ(cairo_image_surface_get_format(pixels.surface()), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(pixelAt(pixels.surface(), 0, 0), 0xFFFF0000u);
    EXPECT_TRUE(near(pixelAt(pixels.surface(), 1, 0), 0x80008000, 1));
    EXPECT_EQ(pixelAt(pixels.surface(), 2, 0), 0u);
    EXPECT_TRUE(near(pixelAt(pixels.surface(), 3, 0), 0x40000040, 1));
    EXPECT_EQ(pixels.frameCount(), 1);
}

// Every colour value under every alpha, with three different channels, so that a
// conversion that rounds one case differently or swaps channels shows.
TEST(Decode, PremultipliesEveryColourAndAlphaWithExactRounding) {
    // Each row has one alpha and each column one colour value, so 256x256 pixels hold every pair
    // once.
    GdkPixbuf* straight = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 256, 256);
    ASSERT_NE(straight, nullptr);
    const auto red = [](int c) { return c; };
    const auto green = [](int c) { return 255 - c; };
    // Seven is odd, so c * 7 modulo 256 still takes every value once. For c = 100 the channels are
    // 100, 155 and 188, which a swap would expose.
    const auto blue = [](int c) { return (c * 7) & 0xFF; };
    guint8* rows = gdk_pixbuf_get_pixels(straight);
    const int stride = gdk_pixbuf_get_rowstride(straight);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            guint8* p = rows + a * stride + c * 4;
            p[0] = guint8(red(c));
            p[1] = guint8(green(c));
            p[2] = guint8(blue(c));
            p[3] = guint8(a);
        }
    gchar* buffer = nullptr;
    gsize size = 0;
    ASSERT_TRUE(gdk_pixbuf_save_to_buffer(straight, &buffer, &size, "png", nullptr, nullptr));
    g_object_unref(straight);
    const Bytes png(reinterpret_cast<std::uint8_t*>(buffer), reinterpret_cast<std::uint8_t*>(buffer) + size);
    g_free(buffer);

    imaging::Pixels pixels = imaging::decode(png);
    ASSERT_TRUE(pixels);
    // Adding 127 before dividing by 255 rounds to the nearest integer. For colour 155 at alpha
    // 128, 19840 / 255 is 77.8 and this gives 78, where plain division would give 77. As 255 is
    // odd, no product lies exactly halfway.
    const auto times = [](int c, int a) { return std::uint32_t((c * a + 127) / 255); };
    int wrong = 0;
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            const std::uint32_t expected = std::uint32_t(a) << 24 | times(red(c), a) << 16 |
                                           times(green(c), a) << 8 | times(blue(c), a);
            // Every mismatch is counted, but only the first five are printed; a wrong formula
            // could otherwise fill the log with 65536 lines.
            if (pixelAt(pixels.surface(), c, a) != expected && ++wrong <= 5)
                ADD_FAILURE() << "colour " << c << " alpha " << a << ": " << std::hex
                              << pixelAt(pixels.surface(), c, a) << " instead of " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

struct Saved {
    const char* type;
    int tolerance;  // JPEG is lossy
};

class DecodeFormat : public testing::TestWithParam<Saved> {};

TEST_P(DecodeFormat, GivesTheWholeOpaquePicture) {
    const Bytes bytes = testpictures::savedAs(GetParam().type, 24, 16, 0x3060C0);
    // An encoder that gdk-pixbuf lacks gives empty bytes; stopping here keeps that apart from a
    // decoder failure.
    ASSERT_FALSE(bytes.empty());
    imaging::Pixels pixels = imaging::decode(bytes);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels.width(), 24);
    EXPECT_EQ(pixels.height(), 16);
    // The first pixel, the last one and one in the middle: a decoder that stopped early or shifted
    // rows would miss at least the far corner.
    for (auto [x, y] : {std::pair{0, 0}, {23, 15}, {12, 8}})
        EXPECT_TRUE(near(pixelAt(pixels.surface(), x, y), 0xFF3060C0, GetParam().tolerance)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeFormat,
                         testing::Values(Saved{"png", 0}, Saved{"jpeg", 6}, Saved{"bmp", 0}, Saved{"tiff", 0},
                                         Saved{"ico", 0}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(Decode, AnimatedGifGivesItsFirstFrame) {
    imaging::Pixels pixels = imaging::decode(testpictures::twoFrameGif());
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels.width(), 2);
    EXPECT_EQ(pixels.height(), 2);
    EXPECT_EQ(pixels.frameCount(), 2);
    EXPECT_EQ(pixelAt(pixels.surface(), 0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(pixels.surface(), 1, 1), 0xFFFF0000u);
}

// The limit is inclusive and holds for width and height separately. The other side is 1, so the
// pictures stay small and their area cannot be the reason for refusal.
TEST(Decode, LargestAcceptedSideDecodesAndOneMoreIsRefused) {
    EXPECT_TRUE(imaging::decode(testpictures::solidPng(imaging::MaxPictureSide, 1, 0xFF00FF00)));
    EXPECT_FALSE(imaging::decode(testpictures::solidPng(imaging::MaxPictureSide + 1, 1, 0xFF00FF00)));
    EXPECT_FALSE(imaging::decode(testpictures::solidPng(1, imaging::MaxPictureSide + 1, 0xFF00FF00)));
}

Bytes cut(Bytes bytes, double keep) {
    bytes.resize(std::size_t(double(bytes.size()) * keep));
    return bytes;
}

Bytes withoutLast(Bytes bytes, std::size_t n) {
    // The sizes are unsigned, so without the test a file shorter than n would wrap to a huge
    // length.
    bytes.resize(bytes.size() > n ? bytes.size() - n : 0);
    return bytes;
}

// Noise hardly compresses, so nearly the whole file is pixel data and a cut or a changed byte at
// the middle lands inside it.
Bytes noisyPng() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_surface_flush(surface);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::mt19937 random(7);
    // One running index is enough because 64 pixels of 4 bytes fill a row without padding.
    for (int i = 0; i < 64 * 64; ++i)
        px[i] = random() | 0xFF000000;
    cairo_surface_mark_dirty(surface);
    Bytes png = testpictures::pngOf(surface);
    cairo_surface_destroy(surface);
    return png;
}

Bytes damagedIdat() {
    Bytes png = noisyPng();
    png[png.size() / 2] ^= 0x55;  // inside the pixel data: its checksum no longer matches
    return png;
}

// Bytes 10 to 13 of a BMP file hold the offset of its pixels, lowest byte first. They are
// overwritten here while the rest of the file stays intact: 0xD8D8D836 is written as 36 D8 D8 D8.
Bytes bmpPixelsClaimedAt(std::uint32_t offset) {
    Bytes bmp = testpictures::savedAs("bmp", 8, 8, 0x808080);
    for (int i = 0; i < 4; ++i)
        bmp[10 + i] = std::uint8_t(offset >> (8 * i));
    return bmp;
}

Bytes randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(n);
    for (auto& b : bytes)
        b = std::uint8_t(random());
    return bytes;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Puts a real signature over the start of random bytes, so a format is recognised and its own
// parser has to do the refusing. The total must be at least n, because the copy overwrites and
// does not grow the vector.
Bytes behindSignature(const char* signature, std::size_t n, std::size_t total) {
    Bytes bytes = randomBytes(total, 3);
    std::copy(signature, signature + n, bytes.begin());
    return bytes;
}

struct NotAPicture {
    const char* name;
    Bytes bytes;
};

class DecodeRefuses : public testing::TestWithParam<NotAPicture> {};

TEST_P(DecodeRefuses, GivesNoPicture) { EXPECT_FALSE(imaging::decode(GetParam().bytes)); }

// Several entries keep their pixel data whole and must still be refused. An IEND chunk is 12 bytes
// (length, type and checksum, with no data) and a JPEG's end marker is 2, so those cuts remove
// just the ending. The GIF cut near its end still has an undamaged first frame. A 30000x30000
// picture would need 3,600,000,000 bytes at four per pixel, more than a signed 32-bit integer can
// count.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeRefuses,
    testing::Values(
        NotAPicture{"empty", {}}, NotAPicture{"oneByte", {0x89}}, NotAPicture{"random", randomBytes(4096, 1)},
        NotAPicture{"text", text("not a picture at all")},
        NotAPicture{"svg", text("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect "
                                "width='8' height='8'/></svg>")},
        NotAPicture{"pngSignatureOnly", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
        NotAPicture{"pngSignatureThenNoise", behindSignature("\x89PNG\r\n\x1a\n", 8, 2048)},
        NotAPicture{"jpegSignatureThenNoise", behindSignature("\xFF\xD8\xFF", 3, 2048)},
        NotAPicture{"gifSignatureThenNoise", behindSignature("GIF89a", 6, 2048)},
        NotAPicture{"bmpSignatureThenNoise", behindSignature("BM", 2, 2048)},
        NotAPicture{"pngHalf", cut(noisyPng(), 0.5)}, NotAPicture{"pngWithoutIend", withoutLast(noisyPng(), 12)},
        NotAPicture{"pngLastByteMissing", withoutLast(noisyPng(), 1)},
        NotAPicture{"pngDamagedChunk", damagedIdat()},
        NotAPicture{"png30000x30000", testpictures::pngClaiming(30000, 30000)},
        NotAPicture{"pngZeroWide", testpictures::pngClaiming(0, 10)},
        NotAPicture{"jpegHalf", cut(testpictures::savedAs("jpeg", 64, 64, 0x808080), 0.5)},
        NotAPicture{"jpegWithoutEoi", withoutLast(testpictures::savedAs("jpeg", 64, 64, 0x808080), 2)},
        NotAPicture{"bmpHalf", cut(testpictures::savedAs("bmp", 32, 32, 0x808080), 0.5)},
        NotAPicture{"bmpLastByteMissing", withoutLast(testpictures::savedAs("bmp", 32, 32, 0x808080), 1)},
        NotAPicture{"bmpPixelsPastTheEnd", bmpPixelsClaimedAt(0xD8D8D836)},
        NotAPicture{"icoLastByteMissing", withoutLast(testpictures::savedAs("ico", 32, 32, 0x808080), 1)},
        NotAPicture{"tiffHalf", cut(testpictures::savedAs("tiff", 32, 32, 0x808080), 0.5)},
        NotAPicture{"gifHalf", cut(testpictures::twoFrameGif(), 0.5)},
        NotAPicture{"gifSecondFrameCut", withoutLast(testpictures::twoFrameGif(), 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// Lengths run from 0 in steps of 97, so cuts fall in the signature, the headers and the pixel
// data. The full file is decoded last to show that the missing bytes alone caused the refusals.
TEST(Decode, EveryCutOfAPngGivesNoPicture) {
    const Bytes png = noisyPng();
    for (std::size_t n = 0; n < png.size(); n += 97)
        EXPECT_FALSE(imaging::decode(std::span(png.data(), n))) << n << " of " << png.size();
    EXPECT_TRUE(imaging::decode(png));
}

TEST(Pixels, MovesItsSurface) {
    imaging::Pixels a = imaging::decode(testpictures::solidPng(3, 2, 0xFF0000FF));
    ASSERT_TRUE(a);
    imaging::Pixels b = std::move(a);
    EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): the moved-from state is part of the contract
    EXPECT_EQ(a.width(), 0);
    EXPECT_EQ(b.width(), 3);
    // Assigning over a Pixels that already holds a picture must replace the size and the frame
    // count together.
    b = imaging::decode(testpictures::twoFrameGif());
    EXPECT_EQ(b.width(), 2);
    EXPECT_EQ(b.frameCount(), 2);
}

}  // namespace
