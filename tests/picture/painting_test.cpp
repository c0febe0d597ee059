/*
 * Shows a picture box control over a two-coloured parent window and judges it by the pixels that
 * end up on the parent's surface. A typical test gives the control bytes, a picture or a draw
 * mode, calls pump() so that queued paint messages are carried out, and compares at() with the
 * colour expected there. Where nothing should be drawn, that colour is what beneath() computes for
 * the parent's background. Pumping matters because setters here do not paint by themselves. Tests
 * on ownership compare counts of living images and memory blocks taken before and after.
 */
#include <gtest/gtest.h>

#include "picture/image_from_bytes.h"
#include "picture/png_picture_box.h"
#include "picture/window_properties.h"
#include "tests/picture/picture_fixture.h"
#include "tests/support/test_pictures.h"

namespace {

using picturetest::background;
using picturetest::ChildColour;
using picturetest::near;

// A 300x200 parent with a 200x100 picture box at (50, 40), across both halves of its background.
class Painting : public picturetest::PictureTest {
protected:
    static constexpr int ParentWidth = 300, Left = 50, Top = 40, Width = 200, Height = 100;

    void SetUp() override {
        PictureTest::SetUp();
        parent = makeParent(ParentWidth, 200);
        box = makeStatic(parent, Left, Top, Width, Height);
        control.attachPictureBox(box);
        pump();
    }
    // Takes box coordinates but reads the parent's surface, so it sees the finished mix of parent,
    // box and anything showing through.
    std::uint32_t at(int x, int y) const { return pixel(parent, Left + x, Top + y); }
    // The background depends on x alone. The parent's halves meet at x = 150, which is x = 100
    // inside the box.
    std::uint32_t beneath(int x) const { return background(Left + x, ParentWidth); }

    win32::HWND parent = nullptr;
    win32::HWND box = nullptr;
    picture::PngPictureBox control;
};

// Half of 0xFF over a channel value, as blending 50% alpha gives it.
std::uint32_t halfRedOver(std::uint32_t rgb) {
    // 0x80 is 128 of 255, which leaves 127 for what lies under. Over 0 a full red channel gives
    // 255 * 128 / 255 = 128, and over 255 it stays 255. Callers allow 3 per channel for rounding.
    auto mix = [](int top, int under) { return std::uint32_t((top * 128 + under * 127) / 255); };
    return (mix(0xFF, int(rgb >> 16)) << 16) | (mix(0, int((rgb >> 8) & 0xFF)) << 8) | mix(0, int(rgb & 0xFF));
}

TEST_F(Painting, WithoutPictureShowsExactlyWhatLiesBeneath) {
    // A window beneath the box, painted by itself, shows through as the parent does.
    win32::HWND under = makeSolidChild(parent, Left + 20, Top + 20, 40, 40);
    // Puts the child behind the box in the z-order; the flags keep its place and size, so the
    // zeros are ignored.
    win32::SetWindowPos(under, win32::HWND_BOTTOM, 0, 0, 0, 0, win32::SWP_NOMOVE | win32::SWP_NOSIZE);
    control.refresh();
    win32::InvalidateRect(parent, nullptr, win32::FALSE);
    pump();
    // 99 and 100 are the last column of the left half and the first of the right one.
    for (int x : {0, 10, 99, 100, 150, 199})
        for (int y : {0, 50, 99})
            EXPECT_EQ(at(x, y), beneath(x)) << x << "," << y;
    // In box coordinates the child covers 20 to 59 both ways, so (59, 59) is its last pixel.
    EXPECT_EQ(at(30, 30), ChildColour);
    EXPECT_EQ(at(59, 59), ChildColour);
}

TEST_F(Painting, HalfTransparentPictureBlendsOverTheParent) {
    control.setImageBytes(testpictures::solidPng(Width, Height, 0x80FF0000));
    pump();
    for (int x : {5, 95, 105, 195})
        EXPECT_TRUE(near(at(x, 50), halfRedOver(beneath(x)), 3)) << x << std::hex << " " << at(x, 50);
}

TEST_F(Painting, RefreshAloneSnapshotsTheControlsOwnDrawing) {
    control.setImageBytes(testpictures::solidPng(Width, Height, 0x80FF0000));
    pump();
    const std::uint32_t once = at(10, 50);
    ASSERT_TRUE(near(once, halfRedOver(beneath(10)), 3));

    control.refresh();
    pump();
    // With no repaint of the parent in between, the snapshot holds the blended red, and the
    // picture is blended onto it a second time. A red channel of 0 goes to 128 at first and then
    // to (255 * 128 + 128 * 127) / 255 = 191.
    EXPECT_TRUE(near(at(10, 50), halfRedOver(once), 3)) << std::hex << at(10, 50);

    // A fresh snapshot of the parent again once the parent repaints beneath the box.
    control.setImage(reinterpret_cast<picture::Picture>(control.getProperty(picture::key::BackImage)));
    pump();
    EXPECT_TRUE(near(at(10, 50), once, 3));
}

TEST_F(Painting, ModeSetAfterTheBytesInTheSameHandlerAppliesToTheirPaint) {
    control.setImageBytes(testpictures::solidPng(100, 50, 0xFFFF0000));
    // No paint has run yet, so the paint in pump() already finds the new mode.
    control.setDrawMode(picture::DrawMode::FitCenter);
    pump();
    EXPECT_EQ(at(10, 10), beneath(10));  // Natural would have drawn red here
    // FitCenter does not enlarge: 100x50 in 200x100 sits at x 50 to 149 and y 25 to 74. Both red
    // samples lie inside that area, and (151, 76) lies just outside it.
    EXPECT_TRUE(near(at(60, 35), 0xFF0000, 4));
    EXPECT_TRUE(near(at(148, 73), 0xFF0000, 4));
    EXPECT_EQ(at(151, 76), beneath(151));
}

TEST_F(Painting, ModeAloneShowsOnlyAtTheNextPaint) {
    control.setImageBytes(testpictures::solidPng(100, 50, 0xFFFF0000));
    pump();
    ASSERT_TRUE(near(at(10, 10), 0xFF0000, 4));
    control.setDrawMode(picture::DrawMode::FitCenter);
    pump();
    EXPECT_TRUE(near(at(10, 10), 0xFF0000, 4));  // nothing was invalidated
    // Invalidating the parent makes the box draw again as well, now with the mode stored earlier.
    win32::InvalidateRect(parent, nullptr, win32::FALSE);
    pump();
    EXPECT_EQ(at(10, 10), beneath(10));
}

TEST_F(Painting, NaturalCutsAtTheRightAndBottomEdges) {
    // Unscaled, the red half is 300 pixels wide, more than the 200 of the box, so yellow must not
    // appear anywhere in it.
    control.setImageBytes(testpictures::twoColourPng(600, 300, 0xFF0000, 0xFFFF00));
    pump();
    EXPECT_TRUE(near(at(0, 0), 0xFF0000, 4));
    EXPECT_TRUE(near(at(Width - 1, Height - 1), 0xFF0000, 4));  // still the picture's left half
    // The first column and the first row past the box must still be the parent's own.
    EXPECT_EQ(pixel(parent, Left + Width, Top + 50), background(Left + Width, ParentWidth));
    EXPECT_EQ(pixel(parent, Left + 50, Top + Height), background(Left + 50, ParentWidth));
}

TEST_F(Painting, UnknownModesDrawAsNatural) {
    control.setImageBytes(testpictures::solidPng(20, 10, 0xFFFF0000));
    control.setDrawMode(static_cast<picture::DrawMode>(7));
    pump();
    // Red at (5, 5) rules out FitCenter, which would begin at x = 90, and background at (30, 5)
    // rules out Stretch, which would cover it.
    EXPECT_TRUE(near(at(5, 5), 0xFF0000, 4));
    EXPECT_EQ(at(30, 5), beneath(30));
}

TEST_F(Painting, StretchFillsTheWholeBox) {
    control.setImageBytes(testpictures::twoColourPng(10, 10, 0xFF0000, 0xFFFF00));
    control.setDrawMode(picture::DrawMode::Stretch);
    pump();
    // The colours meet at x = 100 after scaling. The samples keep well away from there, where
    // interpolation may mix them.
    for (int y : {0, 50, Height - 1}) {
        EXPECT_TRUE(near(at(0, y), 0xFF0000, 4));
        EXPECT_TRUE(near(at(50, y), 0xFF0000, 4));
        EXPECT_TRUE(near(at(150, y), 0xFFFF00, 4));
        EXPECT_TRUE(near(at(Width - 1, y), 0xFFFF00, 4));
    }
}

TEST_F(Painting, NoPictureAfterAPictureShowsTheBackgroundAgain) {
    control.setImageBytes(testpictures::solidPng(Width, Height, 0xFFFF0000));
    pump();
    // Counted while the picture is shown, so the drop by one is the control letting go of it.
    const std::size_t alive = gdiplus::GdipImagesAlive();
    control.setImage(nullptr);
    pump();
    EXPECT_EQ(gdiplus::GdipImagesAlive(), alive - 1);
    EXPECT_EQ(at(10, 10), beneath(10));
    EXPECT_EQ(at(150, 10), beneath(150));
}

TEST_F(Painting, TheSamePictureAgainReleasesNothing) {
    control.setImageBytes(testpictures::solidPng(Width, Height, 0xFFFF0000));
    pump();
    const std::size_t alive = gdiplus::GdipImagesAlive();
    // Hands the control the picture it already holds. Releasing the old one without comparing
    // would free the picture that is about to be drawn.
    control.setImage(reinterpret_cast<picture::Picture>(control.getProperty(picture::key::BackImage)));
    pump();
    EXPECT_EQ(gdiplus::GdipImagesAlive(), alive);
    EXPECT_TRUE(near(at(10, 10), 0xFF0000, 4));
}

TEST_F(Painting, SetImageInvalidatesTheParentFirstAndPaintsNothingItself) {
    const int paintsBefore = parentPaints;
    control.setImageBytes(testpictures::solidPng(Width, Height, 0xFFFF0000));
    // Neither a paint of the parent nor a changed pixel may come before the queue is pumped; after
    // that, exactly one parent paint is expected.
    EXPECT_EQ(parentPaints, paintsBefore);
    EXPECT_EQ(at(10, 10), beneath(10));
    pump();
    EXPECT_EQ(parentPaints, paintsBefore + 1);
    EXPECT_TRUE(near(at(10, 10), 0xFF0000, 4));
}

TEST_F(Painting, DestroyingTheBoxReleasesItsPictureAndSnapshot) {
    // Taken before the bytes are set, so that the picture and its block must both be gone for the
    // counts to match again.
    const std::size_t images = gdiplus::GdipImagesAlive();
    const std::size_t blocks = com::GlobalBlocksAlive();
    control.setImageBytes(testpictures::solidPng(Width, Height, 0xFFFF0000));
    pump();
    ASSERT_EQ(gdiplus::GdipImagesAlive(), images + 1);
    win32::DestroyWindow(box);
    pump();
    EXPECT_EQ(gdiplus::GdipImagesAlive(), images);
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
    EXPECT_FALSE(control.isAlive());
    // A picture for a window that is gone is released at once, not kept by nobody.
    control.setImageBytes(testpictures::solidPng(8, 8, 0xFFFF0000));
    EXPECT_EQ(gdiplus::GdipImagesAlive(), images);
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
}

}  // namespace
