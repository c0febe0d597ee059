/*
 * Draws pictures and bitmap copies onto a canvas through the flat GDI+ calls and reads single
 * pixels back to see what arrived. Most tests share the fixture's device context and graphics
 * object: they fill the canvas with a known colour, load a picture, draw it, dispose of it and
 * then compare pixels written as 0xAARRGGBB. The remaining checks pass unusable arguments,
 * contexts and released handles, and expect an error status instead of a drawing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/cairo_bridge.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/support/test_pictures.h"

namespace {

using namespace gdiplus;
using testpictures::near;

class Draw : public gdiplustest::Canvas {
protected:
    // The caller has to dispose of the image. A failed load is recorded but does not stop the
    // test, which then goes on with whatever the load left in the pointer.
    GpImage* loaded(const gdiplustest::Bytes& bytes) {
        GpImage* image = nullptr;
        EXPECT_EQ(gdiplustest::load(bytes, &image), Ok);
        return image;
    }
};

TEST_F(Draw, HalfTransparentPixelBlendsOverWhatIsThere) {
    fill(win32::RGB(0, 0, 255));
    GpImage* halfRed = loaded(testpictures::solidPng(1, 1, 0x80FF0000));
    EXPECT_EQ(GdipDrawImageRect(graphics, halfRed, 10, 10, 20, 20), Ok);
    GdipDisposeImage(halfRed);
    // 128/255 of red over blue: red 128, blue 255 - 128 = 127.
    EXPECT_TRUE(near(at(20, 20), 0xFF80007F, 1)) << std::hex << at(20, 20);
    // The corner must be as strong as the middle: enlarging one pixel to 20 by 20 may not fade its
    // edges. The rectangle covers 10 to 29, so 9 and 30 keep the plain blue.
    EXPECT_TRUE(near(at(10, 10), 0xFF80007F, 1)) << std::hex << at(10, 10);
    EXPECT_EQ(at(9, 9), 0xFF0000FFu);
    EXPECT_EQ(at(30, 30), 0xFF0000FFu);
}

TEST_F(Draw, TransparentPictureLeavesWhatIsThere) {
    fill(win32::RGB(10, 200, 30));
    // White with alpha 0: if the colour leaked in despite the alpha, the canvas would turn
    // lighter. The expected 0xFF0AC81E is the fill itself, 10, 200 and 30 in hexadecimal.
    GpImage* clear = loaded(testpictures::solidPng(4, 4, 0x00FFFFFF));
    GdipDrawImageRect(graphics, clear, 0, 0, 72, 72);
    GdipDisposeImage(clear);
    EXPECT_EQ(at(36, 36), 0xFF0AC81Eu);
}

TEST_F(Draw, LargePictureShrunkFarIsSmoothNotAliased) {
    fill(win32::RGB(255, 0, 0));
    // One target pixel spans 639 / 72, or about 8.9, picture pixels each way. Averaging them gives
    // a middle grey, whereas picking a single one would give one of the board's own colours, far
    // outside the tolerance of 24.
    GpImage* board = loaded(testpictures::checkerboardPng(639));
    EXPECT_EQ(GdipDrawImageRect(graphics, board, 0, 0, 72, 72), Ok);
    GdipDisposeImage(board);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x)
            ASSERT_TRUE(near(at(x, y), 0xFF808080, 24)) << x << "," << y << " " << std::hex << at(x, y);
}

TEST_F(Draw, OpaqueCopyOfABitmapIgnoresItsAlphaAndKeepsItsPixels) {
    // A bitmap whose left half is fully transparent black and right half green.
    win32::HDC sourceDc = win32::CreateCompatibleDC(dc);
    win32::HBITMAP source = win32::CreateCompatibleBitmap(dc, 8, 8);
    cairo_surface_t* s = win32::bridge::bitmapSurface(source);
    cairo_t* cr = cairo_create(s);
    // The source operator replaces pixels together with their alpha. With cairo's default
    // operator, painting with alpha 0 would change nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_paint(cr);
    cairo_rectangle(cr, 4, 0, 4, 8);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_fill(cr);
    cairo_destroy(cr);

    GpBitmap* copy = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromHBITMAP(source, nullptr, &copy), Ok);
    auto* copyImage = reinterpret_cast<GpImage*>(copy);
    // Later changes to the bitmap do not reach the copy.
    cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The bitmap goes before the copy is drawn, so the copy has to hold pixels of its own.
    win32::DeleteObject(source);
    win32::DeleteDC(sourceDc);

    fill(win32::RGB(255, 0, 0));
    REAL w = 0, h = 0;
    EXPECT_EQ(GdipGetImageDimension(copyImage, &w, &h), Ok);
    EXPECT_EQ(w, 8.0f);
    // Drawn at its own size of 8 by 8, so no scaling blurs the border between the halves and the
    // colours can be compared exactly.
    EXPECT_EQ(GdipDrawImageRect(graphics, copyImage, 0, 0, w, h), Ok);
    EXPECT_EQ(GdipDisposeImage(copyImage), Ok);
    EXPECT_EQ(at(1, 1), 0xFF000000u);  // black, not the red beneath
    EXPECT_EQ(at(6, 6), 0xFF00FF00u);
    EXPECT_EQ(at(9, 9), 0xFFFF0000u);
}

TEST_F(Draw, BadArgumentsDrawNothing) {
    fill(win32::RGB(0, 0, 0));
    GpImage* red = loaded(testpictures::solidPng(2, 2, 0xFFFF0000));
    const REAL nan = std::numeric_limits<REAL>::quiet_NaN();
    EXPECT_EQ(GdipDrawImageRect(graphics, red, nan, 0, 10, 10), InvalidParameter);
    EXPECT_EQ(GdipDrawImageRect(graphics, red, 0, 0, std::numeric_limits<REAL>::infinity(), 10), InvalidParameter);
    EXPECT_EQ(GdipDrawImageRect(nullptr, red, 0, 0, 10, 10), InvalidParameter);
    EXPECT_EQ(GdipDrawImageRect(graphics, nullptr, 0, 0, 10, 10), InvalidParameter);
    // A size of zero is accepted as valid and draws nothing, unlike the values that are not
    // finite.
    EXPECT_EQ(GdipDrawImageRect(graphics, red, 0, 0, 0, 0), Ok);
    GdipDisposeImage(red);
    EXPECT_EQ(GdipDrawImageRect(graphics, red, 0, 0, 10, 10), InvalidParameter);  // disposed
    EXPECT_EQ(at(0, 0), 0xFF000000u);
}

TEST(Graphics, NeedsADcThatDraws) {
    // Starts as a non-null value, so finding null afterwards proves that the failed call cleared
    // it.
    GpGraphics* graphics = reinterpret_cast<GpGraphics*>(std::uintptr_t(1));
    EXPECT_NE(GdipCreateFromHDC(nullptr, &graphics), Ok);
    EXPECT_EQ(graphics, nullptr);
    EXPECT_NE(GdipCreateFromHDC(reinterpret_cast<win32::HDC>(std::uintptr_t(0x777)), &graphics), Ok);
    win32::HDC empty = win32::CreateCompatibleDC(nullptr);  // no bitmap selected
    EXPECT_NE(GdipCreateFromHDC(empty, &graphics), Ok);
    win32::DeleteDC(empty);
    EXPECT_EQ(GdipCreateFromHDC(nullptr, nullptr), InvalidParameter);
    EXPECT_EQ(GdipDeleteGraphics(nullptr), InvalidParameter);
}

TEST_F(Draw, GraphicsOnADeletedDcFailsQuietlyAndDeletesOnce) {
    GpImage* red = loaded(testpictures::solidPng(2, 2, 0xFFFF0000));
    win32::HDC other = win32::CreateCompatibleDC(nullptr);
    win32::HBITMAP otherBitmap = win32::CreateCompatibleBitmap(other, 4, 4);
    win32::HGDIOBJ was = win32::SelectObject(other, otherBitmap);
    GpGraphics* g = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(other, &g), Ok);
    // The old object is selected back first, because GDI does not delete a bitmap that is still
    // selected into a context.
    win32::SelectObject(other, was);
    win32::DeleteObject(otherBitmap);
    win32::DeleteDC(other);
    EXPECT_NE(GdipDrawImageRect(g, red, 0, 0, 4, 4), Ok);
    EXPECT_EQ(GdipDeleteGraphics(g), Ok);
    // The first deletion succeeds although the context is gone; the second must recognise the
    // handle as already released.
    EXPECT_EQ(GdipDeleteGraphics(g), InvalidParameter);
    GdipDisposeImage(red);
}

}  // namespace
