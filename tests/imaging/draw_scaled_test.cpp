/*
 * Checks the arithmetic that fits a picture into a box and the pixels that drawScaled produces.
 * Draws go onto cairo image surfaces with a known background, so a pixel left out or one written
 * outside the rectangle shows. Colours are compared exactly where filtering should not change them
 * and with a tolerance where neighbours are mixed. The final test draws a decoded picture and its
 * bare surface at a series of sizes and requires identical bytes, so that reuse of earlier
 * reductions cannot alter a result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/imaging/picture_decoder.h"
#include "tests/support/test_pictures.h"

namespace {

using testpictures::near;
using testpictures::pixelAt;

struct Fit {
    int iw, ih, bw, bh;
    imaging::Placement expected;
};

class FitCentered : public testing::TestWithParam<Fit> {};

TEST_P(FitCentered, ShrinksKeepingTheAspectNeverEnlargesAndCentres) {
    const Fit& f = GetParam();
    const imaging::Placement p = imaging::fitCentered(f.iw, f.ih, f.bw, f.bh);
    EXPECT_EQ(p.x, f.expected.x);
    EXPECT_EQ(p.y, f.expected.y);
    EXPECT_EQ(p.width, f.expected.width);
    EXPECT_EQ(p.height, f.expected.height);
}

// 800x600 in 200x100 is limited by height: 800 * 100 / 600 is 133, and half of the 67 left over
// gives 33. 1000x999 in 100x99 may take the full width, since 99.9 is cut to 99 and fits. Odd
// leftovers round down too: 101 in 200 starts at 49. With sides of 2147483647 a product no longer
// fits 32 bits. A zero or negative side gives a default Placement.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitCentered,
    testing::Values(Fit{800, 600, 200, 100, {33, 0, 133, 100}}, Fit{1000, 999, 100, 99, {0, 0, 100, 99}},
                    Fit{100, 300, 200, 100, {83, 0, 33, 100}}, Fit{100, 50, 200, 100, {50, 25, 100, 50}},
                    Fit{101, 51, 200, 100, {49, 24, 101, 51}}, Fit{639, 639, 80, 72, {4, 0, 72, 72}},
                    Fit{145, 81, 128, 56, {14, 0, 100, 56}},
                    Fit{2147483647, 2147483647, 10, 10, {0, 0, 10, 10}}, Fit{0, 10, 10, 10, {}},
                    Fit{10, 10, 0, 10, {}}, Fit{-5, 10, 10, 10, {}}, Fit{10, 10, 10, -1, {}}));

class Canvas : public testing::Test {
protected:
    Canvas() : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 72, 72)), cr(cairo_create(surface)) {}
    ~Canvas() override {
        // The context goes first because it draws on the surface.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void fill(double r, double g, double b) {
        cairo_set_source_rgb(cr, r, g, b);
        cairo_paint(cr);
    }
    // Writes the value straight into memory, so it must already be premultiplied. The caller
    // destroys the surface.
    static cairo_surface_t* solid(int w, int h, std::uint32_t premultiplied) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_surface_flush(s);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                         y * cairo_image_surface_get_stride(s));
            for (int x = 0; x < w; ++x)
                row[x] = premultiplied;
        }
        cairo_surface_mark_dirty(s);
        return s;
    }

    // Keep this order: members are initialised as declared, and the context is created from the
    // surface.
    cairo_surface_t* surface;
    cairo_t* cr;
};

// At 639 / 72 = 8.9 source pixels a side, each target pixel covers about 79 black and white ones,
// whose mean is close to 0x80. The tolerance of 24 admits 0x68 to 0x98. The red fill makes a pixel
// that was not covered fail.
TEST_F(Canvas, FineCheckerboardShrunkFromLargeAveragesToGrey) {
    cairo_surface_t* board = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 639, 639);
    cairo_surface_flush(board);
    for (int y = 0; y < 639; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(board) +
                                                     y * cairo_image_surface_get_stride(board));
        for (int x = 0; x < 639; ++x)
            row[x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    }
    cairo_surface_mark_dirty(board);
    fill(1, 0, 0);
    imaging::drawScaled(cr, board, 0, 0, 72, 72);
    cairo_surface_destroy(board);
    // Sampling would give black and white; filtering gives grey everywhere.
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x)
            ASSERT_TRUE(near(pixelAt(surface, x, y), 0xFF808080, 24))
                << x << "," << y << " " << std::hex << pixelAt(surface, x, y);
}

// Left half red, right half blue, drawn at sizes that take each way of shrinking.
class ShrunkGeometry : public testing::TestWithParam<int> {};

// The seam of the picture lies at its exact middle, so it must land in the middle of the drawn
// rectangle. At width 72 that is column 37, and columns 34 and 40 must be pure red and pure blue;
// the pixels between may be blended. A shift, a mirrored copy or a blurred outer edge fails.
TEST_P(ShrunkGeometry, KeepsThePictureInPlace) {
    const int width = GetParam();
    const int height = width / 2;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1001, 500);
    cairo_t* p = cairo_create(picture);
    cairo_set_source_rgb(p, 1, 0, 0);
    cairo_paint(p);
    // The seam falls inside column 500, which comes out half red and half blue.
    cairo_rectangle(p, 500.5, 0, 500.5, 500);
    cairo_set_source_rgb(p, 0, 0, 1);
    cairo_fill(p);
    cairo_destroy(p);

    // One spare pixel on each side stays transparent unless the draw spills over.
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2, height + 2);
    cairo_t* cr = cairo_create(target);
    imaging::drawScaled(cr, picture, 1, 1, width, height);
    cairo_destroy(cr);
    cairo_surface_destroy(picture);

    const int middle = 1 + width / 2;
    for (int y : {1, height / 2, height}) {
        EXPECT_EQ(pixelAt(target, 1, y), 0xFFFF0000u) << width;
        EXPECT_EQ(pixelAt(target, middle - 3, y), 0xFFFF0000u) << width;
        EXPECT_EQ(pixelAt(target, middle + 3, y), 0xFF0000FFu) << width;
        EXPECT_EQ(pixelAt(target, width, y), 0xFF0000FFu) << width;
        EXPECT_EQ(pixelAt(target, 0, y), 0u) << width;
        EXPECT_EQ(pixelAt(target, width + 1, y), 0u) << width;
    }
    cairo_surface_destroy(target);
}

// The reduction runs from 13.9 times at 72, through 2.9 at 344 and 1.1 at 900, to none at 1001.
INSTANTIATE_TEST_SUITE_P(Widths, ShrunkGeometry, testing::Values(72, 200, 344, 600, 700, 900, 1001));

// At 100 / 67 = 1.5 a target pixel covers only about 2.2 source pixels, so black and white balance
// less evenly than in a strong reduction. The tolerance is therefore 48, and the outermost ring is
// left out.
TEST_F(Canvas, CheckerboardShrunkByLessThanHalfIsSmoothToo) {
    cairo_surface_t* board = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_surface_flush(board);
    for (int y = 0; y < 100; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(board) +
                                                     y * cairo_image_surface_get_stride(board));
        for (int x = 0; x < 100; ++x)
            row[x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    }
    cairo_surface_mark_dirty(board);
    fill(1, 0, 0);
    imaging::drawScaled(cr, board, 0, 0, 67, 67);
    cairo_surface_destroy(board);
    for (int y = 1; y < 66; ++y)
        for (int x = 1; x < 66; ++x)
            ASSERT_TRUE(near(pixelAt(surface, x, y), 0xFF808080, 48))
                << x << "," << y << " " << std::hex << pixelAt(surface, x, y);
}

TEST_F(Canvas, HalfTransparentPixelBlendsOverWhatIsThere) {
    fill(0, 0, 1);
    cairo_surface_t* halfRed = solid(1, 1, 0x80800000);
    // One pixel enlarged to 20x20 covers columns and rows 10 to 29, so 9 and 30 must keep the
    // blue.
    imaging::drawScaled(cr, halfRed, 10, 10, 20, 20);
    cairo_surface_destroy(halfRed);
    // 0.5 red over opaque blue: red 128, blue 255 * (1 - 128/255) = 127.
    EXPECT_TRUE(near(pixelAt(surface, 20, 20), 0xFF80007F, 1)) << std::hex << pixelAt(surface, 20, 20);
    EXPECT_EQ(pixelAt(surface, 9, 9), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(surface, 30, 30), 0xFF0000FFu);
}

// The 3x3 picture covers 5 to 44. A filter that mixed in transparency from beyond the picture's
// edge would darken the corners against the black, and one that reached too far would redden 4 or
// 45.
TEST_F(Canvas, EdgesOfTheRectangleAreWholeAndNothingSpillsOver) {
    fill(0, 0, 0);
    cairo_surface_t* red = solid(3, 3, 0xFFFF0000);
    imaging::drawScaled(cr, red, 5, 5, 40, 40);
    cairo_surface_destroy(red);
    for (auto [x, y] : {std::pair{5, 5}, {44, 44}, {5, 44}, {25, 25}})
        EXPECT_EQ(pixelAt(surface, x, y), 0xFFFF0000u) << x << "," << y;
    for (auto [x, y] : {std::pair{4, 4}, {45, 45}, {4, 25}, {25, 45}})
        EXPECT_EQ(pixelAt(surface, x, y), 0xFF000000u) << x << "," << y;
}

// Every step of a reduction writes every pixel of the copy it makes: a uniform
// picture stays exactly uniform through halvings, odd sides and the last step.
TEST_F(Canvas, AUniformPictureStaysUniformThroughEveryStepOfAReduction) {
    cairo_surface_t* red = solid(701, 519, 0xFFFF0000);
    for (auto [w, h] : {std::pair{72, 72}, {41, 41}, {37, 11}, {70, 52}, {1, 1}}) {
        // Painting black again for each size keeps red left by an earlier, larger draw from hiding
        // a gap.
        fill(0, 0, 0);
        imaging::drawScaled(cr, red, 0, 0, w, h);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                wrong += pixelAt(surface, x, y) != 0xFFFF0000u;
        EXPECT_EQ(wrong, 0) << w << "x" << h;
    }
    cairo_surface_destroy(red);
}

// Null pointers, an empty width, NaN and infinity must be turned away before they reach cairo. A
// context that has met an error keeps it and ignores later drawing, so the status is checked as
// well as the pixel.
TEST_F(Canvas, BadArgumentsDrawNothing) {
    fill(0, 0, 0);
    cairo_surface_t* red = solid(3, 3, 0xFFFF0000);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    imaging::drawScaled(nullptr, red, 0, 0, 10, 10);
    imaging::drawScaled(cr, nullptr, 0, 0, 10, 10);
    imaging::drawScaled(cr, red, 0, 0, 0, 10);
    imaging::drawScaled(cr, red, nan, 0, 10, 10);
    imaging::drawScaled(cr, red, 0, 0, std::numeric_limits<double>::infinity(), 10);
    cairo_surface_destroy(red);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(pixelAt(surface, 0, 0), 0xFF000000u);
}

// A decoded picture keeps the reductions its draws make. Whatever was kept, and in
// whatever order the sizes come, each draw gives exactly the pixels of reducing anew.
struct DrawnAt {
    double x, y, width, height;
};

// Returns the whole canvas as bytes, 300 rows of one stride each, so a comparison also covers the
// green around the picture. The surface is flushed before its memory is read, and the bytes are
// copied out before it is destroyed.
std::vector<std::uint8_t> canvasAfter(const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 300);
    cairo_t* cr = cairo_create(canvas);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_paint(cr);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(canvas);
    const unsigned char* data = cairo_image_surface_get_data(canvas);
    std::vector<std::uint8_t> out(data, data + std::size_t(cairo_image_surface_get_stride(canvas)) * 300);
    cairo_surface_destroy(canvas);
    return out;
}

TEST(KeptReduction, EveryDrawEqualsReducingAnewAtEverySizeInAnyOrder) {
    // One decoded picture serves the whole loop, as what it keeps from one draw is what the next
    // could wrongly reuse.
    const imaging::Pixels picture = imaging::decode(testpictures::softNoisePng(700, 520));
    ASSERT_TRUE(picture);
    // Halvings only, a last step below 0.75, mirrored, odd sizes, enlarged; then
    // the first sizes again after more sizes than are kept have pushed them out.
    const std::vector<DrawnAt> sizes = {{1, 2, 140, 104}, {0, 0, 350, 260}, {5, 5, 300, 223}, {0, 0, 41, 41},
                                        {200, 150, -120, -90}, {3, 7, 37, 11}, {0, 0, 400, 300},
                                        {1, 2, 140, 104}, {5, 5, 300, 223}, {3, 7, 37, 11}, {1, 2, 140, 104}};
    for (const DrawnAt& d : sizes) {
        const auto kept = canvasAfter([&](cairo_t* cr) { imaging::drawScaled(cr, picture, d.x, d.y, d.width, d.height); });
        // The bare surface carries no kept reductions, so this draw is the reference. The match
        // must be byte for byte, without tolerance.
        const auto anew = canvasAfter(
            [&](cairo_t* cr) { imaging::drawScaled(cr, picture.surface(), d.x, d.y, d.width, d.height); });
        ASSERT_EQ(kept, anew) << d.width << "x" << d.height;
    }
}

}  // namespace
