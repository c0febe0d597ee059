/*
 * Checks how a picture is scaled down and centred in a box, first as plain arithmetic and then as
 * painted pixels. Both tests run through one table of worked examples, so a new row is tested in
 * both ways. The painted test fills the picture with red and probes just inside and just outside
 * the expected rectangle.
 */
#include <gtest/gtest.h>

#include "picture/fit_size.h"
#include "picture/png_picture_box.h"
#include "tests/picture/picture_fixture.h"
#include "tests/support/test_pictures.h"

namespace {

using picture::FittedSize;
using picturetest::background;
using picturetest::near;

struct FitCase {
    int pictureWidth, pictureHeight, boxWidth, boxHeight;
    FittedSize fitted;
    int x, y;  // where FitCenter places it
};

// 800x600 at the box height of 100 is 133.3 wide, cut to 133, and leaves (200 - 133) / 2 = 33 on
// the left. 100x50 already fits and is not enlarged. Odd remainders round down: (200 - 101) / 2 =
// 49.
const FitCase fitCases[] = {
    {800, 600, 200, 100, {133, 100}, 33, 0},
    {1000, 999, 100, 99, {100, 99}, 0, 0},
    {100, 300, 200, 100, {33, 100}, 83, 0},
    {100, 50, 200, 100, {100, 50}, 50, 25},
    {101, 51, 200, 100, {101, 51}, 49, 24},
    {639, 639, 80, 72, {72, 72}, 4, 0},
    {145, 81, 128, 56, {100, 56}, 14, 0},
};

TEST(FitSize, WorkedExamples) {
    for (const FitCase& c : fitCases) {
        SCOPED_TRACE(testing::Message() << c.pictureWidth << "x" << c.pictureHeight << " in " << c.boxWidth << "x"
                                        << c.boxHeight);
        EXPECT_EQ(picture::fitSize(c.pictureWidth, c.pictureHeight, c.boxWidth, c.boxHeight), c.fitted);
    }
}

TEST(FitSize, EmptyAndDegenerateBoxesGiveNoArea) {
    EXPECT_EQ(picture::fitSize(50, 40, 0, 0), (FittedSize{0, 0}));
    EXPECT_EQ(picture::fitSize(50, 40, 100, 0), (FittedSize{0, 0}));
    // A negative box would divide by zero in the second step; the result stays defined.
    const FittedSize odd = picture::fitSize(0, 10, -5, -5);
    EXPECT_LE(odd.width, 0);
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share a suite name.
class FitCenterPlace : public picturetest::PictureTest {};

// Each worked example painted: opaque red lands exactly on the place and size of the table.
TEST_F(FitCenterPlace, PaintsAtThePlaceOfEveryWorkedExample) {
    constexpr int Left = 10, Top = 10;
    for (const FitCase& c : fitCases) {
        SCOPED_TRACE(testing::Message() << c.pictureWidth << "x" << c.pictureHeight << " in " << c.boxWidth << "x"
                                        << c.boxHeight);
        const int parentWidth = 300;
        win32::HWND parent = makeParent(parentWidth, 200);
        win32::HWND box = makeStatic(parent, Left, Top, c.boxWidth, c.boxHeight);
        picture::PngPictureBox control;
        control.attachPictureBox(box);
        control.setImageBytes(testpictures::solidPng(c.pictureWidth, c.pictureHeight, 0xFFFF0000));
        control.setDrawMode(picture::DrawMode::FitCenter);
        pump();

        // Table places are relative to the box, pixels to the parent. The first row covers x from
        // 10 + 33 = 43 to 43 + 133 - 1 = 175.
        const int x0 = Left + c.x, y0 = Top + c.y;
        const int x1 = x0 + c.fitted.width - 1, y1 = y0 + c.fitted.height - 1;  // last covered pixel
        EXPECT_TRUE(near(pixel(parent, x0 + 1, y0 + 1), 0xFF0000, 8));
        EXPECT_TRUE(near(pixel(parent, x1 - 1, y1 - 1), 0xFF0000, 8));
        // Each outside probe needs a free strip within the box on that side. A picture that fills
        // the box, like the second row, gets none of the four.
        if (c.x > 0) {
            EXPECT_EQ(pixel(parent, x0 - 1, y0 + 1), background(x0 - 1, parentWidth));
        }
        if (c.y > 0) {
            EXPECT_EQ(pixel(parent, x0 + 1, y0 - 1), background(x0 + 1, parentWidth));
        }
        if (c.x + c.fitted.width < c.boxWidth) {
            EXPECT_EQ(pixel(parent, x1 + 1, y1 - 1), background(x1 + 1, parentWidth));
        }
        if (c.y + c.fitted.height < c.boxHeight) {
            EXPECT_EQ(pixel(parent, x1 - 1, y1 + 1), background(x1 - 1, parentWidth));
        }
        win32::DestroyWindow(parent);
        pump();
    }
}

}  // namespace
