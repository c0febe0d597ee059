// DCs, bitmaps, blits, objects, drawing and clipping.

#include <cstdint>
#include <cstring>

#include "tests/win32/win32_fixture.h"

namespace win32::testing {
namespace {

using GdiTest = Win32Test;

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

// A memory DC with a bitmap of its own, released in the order GDI asks for.
struct MemoryDc {
    // The order matters: members are initialised as declared, and the bitmap is made from dc.
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    MemoryDc(int w, int h) : dc(CreateCompatibleDC(nullptr)), bitmap(CreateCompatibleBitmap(dc, w, h)) {
        previous = SelectObject(dc, bitmap);
    }
    ~MemoryDc() {
        // A bitmap cannot be deleted while a DC holds it, so the former one is selected back
        // first.
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // The right and bottom edges of r are left out, as usual in GDI: {0, 0, 1, 2} is one pixel
    // wide.
    void fill(const RECT& r, COLORREF c) const {
        HBRUSH b = CreateSolidBrush(c);
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
};

TEST_F(GdiTest, BitBltCopiesBetweenWindowsAndMemoryBothWays) {
    HWND w = popup(0, 0, 100, 100, fillOnPaint(Red));
    HWND c = child(w, 50, 50, 20, 20, fillOnPaint(Blue));
    pump();
    MemoryDc m(30, 30);
    HDC window = GetDC(c);
    // Source (-10, -10) of the child at (50, 50) is (40, 40) of its parent. So (5, 5) in the copy
    // comes from (45, 45), still the red parent, and (15, 15) from (55, 55), the blue child.
    EXPECT_TRUE(BitBlt(m.dc, 0, 0, 30, 30, window, -10, -10, SRCCOPY));  // around the child
    EXPECT_EQ(GetPixel(m.dc, 5, 5), Red);
    EXPECT_EQ(GetPixel(m.dc, 15, 15), Blue);
    m.fill(RECT{0, 0, 30, 30}, RGB(1, 2, 3));
    // Five pixels from the child's corner cover 50 to 54 in the window: (52, 52) changes and (56,
    // 56) stays blue.
    EXPECT_TRUE(BitBlt(window, 0, 0, 5, 5, m.dc, 0, 0, SRCCOPY));
    ReleaseDC(c, window);
    EXPECT_EQ(surfacePixel(w, 52, 52), RGB(1, 2, 3));
    EXPECT_EQ(surfacePixel(w, 56, 56), Blue);
}

TEST_F(GdiTest, BitBltRefusesBadArguments) {
    MemoryDc a(10, 10), b(10, 10);
    HDC empty = CreateCompatibleDC(nullptr);  // no bitmap selected
    // Each case spoils one argument and keeps the others valid, so a refusal can be traced to that
    // argument.
    struct Case {
        const char* name;
        HDC dest, src;
        int w, h;
        DWORD rop;
    } cases[] = {
        {"zero width", a.dc, b.dc, 0, 5, SRCCOPY},
        {"negative height", a.dc, b.dc, 5, -5, SRCCOPY},
        {"made-up source", a.dc, reinterpret_cast<HDC>(std::uintptr_t(12345)), 5, 5, SRCCOPY},
        {"null destination", nullptr, b.dc, 5, 5, SRCCOPY},
        {"source without bitmap", a.dc, empty, 5, 5, SRCCOPY},
        {"other raster operation", a.dc, b.dc, 5, 5, 0x00EE0086},
    };
    for (const Case& c : cases) EXPECT_FALSE(BitBlt(c.dest, 0, 0, c.w, c.h, c.src, 0, 0, c.rop)) << c.name;
    DeleteDC(empty);
}

TEST_F(GdiTest, BitBltWithinOneBitmapOverlapping) {
    MemoryDc m(10, 1);
    for (int x = 0; x < 10; ++x) m.fill(RECT{x, 0, x + 1, 1}, RGB(x, 0, 0));
    // Source and target overlap by eight pixels. Copying one by one from the left would spread
    // pixel 0 over the row; instead each pixel must get its left neighbour's old value, so pixel 9
    // ends as 8.
    BitBlt(m.dc, 1, 0, 9, 1, m.dc, 0, 0, SRCCOPY);
    for (int x = 1; x < 10; ++x) EXPECT_EQ(GetPixel(m.dc, x, 0), RGB(x - 1, 0, 0));
}

TEST_F(GdiTest, StretchBltScales) {
    MemoryDc small(2, 2), big(20, 20);
    small.fill(RECT{0, 0, 1, 2}, Red);
    small.fill(RECT{1, 0, 2, 2}, Blue);
    // Each source column becomes ten wide, with the seam at x = 10. The samples at 1 and 18 keep
    // away from it, where smoothing could mix the colours.
    EXPECT_TRUE(StretchBlt(big.dc, 0, 0, 20, 20, small.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(GetPixel(big.dc, 1, 10), Red);
    EXPECT_EQ(GetPixel(big.dc, 18, 10), Blue);
    EXPECT_FALSE(StretchBlt(big.dc, 0, 0, 20, 20, small.dc, 0, 0, 0, 2, SRCCOPY));
}

TEST_F(GdiTest, CompatibleBitmapsAreBlackAndBoundedInSize) {
    HDC dc = CreateCompatibleDC(nullptr);
    // 40000 x 1 is refused although it has few pixels, so the length of a side is limited as well
    // as the area. Zero and negative sides give no bitmap either.
    struct Case {
        int w, h;
        bool made;
    } cases[] = {{1, 1, true}, {1440, 810, true}, {0, 10, false}, {10, 0, false}, {-5, 10, false},
                 {100000, 100000, false}, {40000, 1, false}, {16384, 16384, false}};
    for (const Case& c : cases) {
        HBITMAP b = CreateCompatibleBitmap(dc, c.w, c.h);
        EXPECT_EQ(b != nullptr, c.made) << c.w << "x" << c.h;
        if (!b) continue;
        SIZE size;
        EXPECT_TRUE(GetBitmapSize(b, &size));
        EXPECT_EQ(size.cx, c.w);
        // GetPixel reads through a DC, so the bitmap is selected for the check and taken out again
        // before it is deleted.
        HGDIOBJ previous = SelectObject(dc, b);
        EXPECT_EQ(GetPixel(dc, 0, 0), Black);
        SelectObject(dc, previous);
        DeleteObject(b);
    }
    EXPECT_EQ(CreateCompatibleBitmap(reinterpret_cast<HDC>(std::uintptr_t(99)), 5, 5), nullptr);
    DeleteDC(dc);
}

// Every byte, alpha included: a picture control composes on these bitmaps, and
// what shows through them depends on their alpha.
TEST_F(GdiTest, AFreshBitmapIsOpaqueBlackInEveryByte) {
    for (auto [w, h] : {std::pair{1, 1}, {3, 7}, {97, 131}, {1440, 810}}) {
        HBITMAP b = CreateCompatibleBitmap(nullptr, w, h);
        ASSERT_NE(b, nullptr);
        cairo_surface_t* s = bridge::bitmapSurface(b);
        ASSERT_EQ(cairo_image_surface_get_format(s), CAIRO_FORMAT_ARGB32);
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        // Wrong pixels are counted and checked once per bitmap; 1440 x 810 would otherwise mean
        // over a million checks.
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t p;
                // The pixel is read from the surface as a whole word because a COLORREF from
                // GetPixel would not show the alpha.
                std::memcpy(&p, data + std::ptrdiff_t(y) * stride + x * 4, 4);
                wrong += p != 0xFF000000u;
            }
        EXPECT_EQ(wrong, 0) << w << "x" << h;
        DeleteObject(b);
    }
}

TEST_F(GdiTest, SelectObjectReturnsThePreviousOfItsKind) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP first = CreateCompatibleBitmap(dc, 4, 4);
    HBITMAP second = CreateCompatibleBitmap(dc, 4, 4);
    // A new DC already holds a bitmap of its own, so even the first selection returns something to
    // put back later.
    HGDIOBJ original = SelectObject(dc, first);
    EXPECT_NE(original, nullptr);
    EXPECT_EQ(SelectObject(dc, second), first);
    HBRUSH brush = CreateSolidBrush(Red);
    HGDIOBJ originalBrush = SelectObject(dc, brush);
    EXPECT_NE(originalBrush, nullptr);
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), brush);
    EXPECT_EQ(SelectObject(dc, second), second);  // the bitmap selection is untouched by brushes
    // A bitmap selected elsewhere cannot be selected, nor deleted.
    HDC other = CreateCompatibleDC(nullptr);
    // A bitmap can be in one DC at a time. Once original is back in dc, second is free and the
    // deletion below succeeds.
    EXPECT_EQ(SelectObject(other, second), nullptr);
    EXPECT_FALSE(DeleteObject(second));
    EXPECT_EQ(SelectObject(dc, original), second);
    EXPECT_TRUE(DeleteObject(second));
    EXPECT_TRUE(DeleteObject(first));
    // The handle died with the first deletion, so deleting or selecting it again fails.
    EXPECT_FALSE(DeleteObject(first));
    EXPECT_EQ(SelectObject(dc, first), nullptr);  // deleted
    EXPECT_EQ(SelectObject(nullptr, brush), nullptr);
    // Stock objects survive deletion.
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_BRUSH)));
    EXPECT_NE(SelectObject(dc, GetStockObject(NULL_BRUSH)), nullptr);
    // The brush can go now, because NULL_BRUSH took its place in dc earlier.
    DeleteObject(brush);
    DeleteDC(other);
    DeleteDC(dc);
}

TEST_F(GdiTest, ModesAndColoursReturnTheirPreviousValues) {
    HDC dc = CreateCompatibleDC(nullptr);
    // Each setter returns the value it replaces, so the first calls also show a new DC's defaults:
    // black text and an opaque background.
    EXPECT_EQ(SetTextColor(dc, Red), Black);
    EXPECT_EQ(SetTextColor(dc, Blue), Red);
    EXPECT_EQ(GetTextColor(dc), Blue);
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, OPAQUE), TRANSPARENT);
    // An unknown mode returns 0 and leaves the mode as it was, which the next line confirms.
    EXPECT_EQ(SetBkMode(dc, 17), 0);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(SetTextColor(nullptr, Red), CLR_INVALID);
    DeleteDC(dc);
}

TEST_F(GdiTest, FillAndFrameRectAndTheNullBrush) {
    MemoryDc m(10, 10);
    m.fill(RECT{0, 0, 10, 10}, Blue);
    HBRUSH red = CreateSolidBrush(Red);
    RECT frame{1, 1, 9, 9};
    // The frame is one pixel thick and lies inside the rectangle, so {1, 1, 9, 9} paints columns
    // and rows 1 and 8. (5, 5) inside and (9, 9) outside stay blue.
    FrameRect(m.dc, &frame, red);
    EXPECT_EQ(GetPixel(m.dc, 1, 1), Red);
    EXPECT_EQ(GetPixel(m.dc, 8, 5), Red);
    EXPECT_EQ(GetPixel(m.dc, 5, 5), Blue);
    EXPECT_EQ(GetPixel(m.dc, 9, 9), Blue);
    RECT all{0, 0, 10, 10};
    // Filling with the null brush succeeds but paints nothing.
    EXPECT_TRUE(FillRect(m.dc, &all, GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(GetPixel(m.dc, 0, 0), Blue);
    // A system colour index plus one stands for its brush.
    FillRect(m.dc, &all, reinterpret_cast<HBRUSH>(std::uintptr_t(COLOR_BTNFACE + 1)));
    EXPECT_EQ(GetPixel(m.dc, 0, 0), GetSysColor(COLOR_BTNFACE));
    // A value that is neither a live brush nor a system colour index plus one is refused.
    EXPECT_FALSE(FillRect(m.dc, &all, reinterpret_cast<HBRUSH>(std::uintptr_t(0x777777))));
    EXPECT_FALSE(FillRect(m.dc, nullptr, red));
    DeleteObject(red);
}

TEST_F(GdiTest, LinesLeaveOutTheirEndPoint) {
    MemoryDc m(10, 10);
    m.fill(RECT{0, 0, 10, 10}, RGB(255, 255, 255));
    HPEN pen = CreatePen(PS_SOLID, 1, Red);
    HGDIOBJ old = SelectObject(m.dc, pen);
    MoveToEx(m.dc, 2, 5, nullptr);
    // The line covers x = 2 to 6. The current position still moves to 7, which the later MoveToEx
    // hands back as the previous point.
    LineTo(m.dc, 7, 5);
    EXPECT_EQ(GetPixel(m.dc, 2, 5), Red);
    EXPECT_EQ(GetPixel(m.dc, 6, 5), Red);
    EXPECT_EQ(GetPixel(m.dc, 7, 5), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(m.dc, 4, 4), RGB(255, 255, 255));
    POINT previous;
    MoveToEx(m.dc, 0, 0, &previous);
    EXPECT_EQ(previous.x, 7);
    SelectObject(m.dc, old);
    DeleteObject(pen);
}

TEST_F(GdiTest, PolygonFillsWithTheSelectedBrush) {
    MemoryDc m(20, 20);
    HBRUSH red = CreateSolidBrush(Red);
    HGDIOBJ oldBrush = SelectObject(m.dc, red);
    // Without a pen there is no outline, so the colour at (10, 10) comes from the brush alone.
    HGDIOBJ oldPen = SelectObject(m.dc, GetStockObject(NULL_PEN));
    POINT square[] = {{2, 2}, {17, 2}, {17, 17}, {2, 17}};
    EXPECT_TRUE(Polygon(m.dc, square, 4));
    EXPECT_EQ(GetPixel(m.dc, 10, 10), Red);
    EXPECT_EQ(GetPixel(m.dc, 0, 0), Black);
    EXPECT_FALSE(Polygon(m.dc, nullptr, 4));
    // A single point encloses nothing and is refused, as is a null array.
    EXPECT_FALSE(Polygon(m.dc, square, 1));
    SelectObject(m.dc, oldBrush);
    SelectObject(m.dc, oldPen);
    DeleteObject(red);
}

TEST_F(GdiTest, GetPixelIsInvalidOutsideTheDc) {
    MemoryDc m(5, 5);
    EXPECT_EQ(GetPixel(m.dc, 4, 4), Black);
    // Valid coordinates run from 0 to 4, so these four points each lie one step past a different
    // edge.
    for (POINT p : {POINT{5, 0}, POINT{0, 5}, POINT{-1, 0}, POINT{0, -1}}) EXPECT_EQ(GetPixel(m.dc, int(p.x), int(p.y)), CLR_INVALID);
    EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
    HDC empty = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetPixel(empty, 0, 0), CLR_INVALID);
    DeleteDC(empty);
}

TEST_F(GdiTest, ClipRectanglesIntersectAndSaveDcRestores) {
    MemoryDc m(20, 20);
    EXPECT_EQ(IntersectClipRect(m.dc, 0, 0, 10, 10), SIMPLEREGION);
    int saved = SaveDC(m.dc);
    // The new rectangle can only narrow the clip: 5 to 20 within 0 to 10 leaves 5 to 10.
    EXPECT_EQ(IntersectClipRect(m.dc, 5, 5, 20, 20), SIMPLEREGION);
    RECT box;
    EXPECT_EQ(GetClipBox(m.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 10);
    m.fill(RECT{0, 0, 20, 20}, Red);
    EXPECT_EQ(GetPixel(m.dc, 7, 7), Red);
    // GetPixel obeys the clip too, so it reports an invalid colour here even though the bitmap has
    // a pixel at that place.
    EXPECT_EQ(GetPixel(m.dc, 2, 2), CLR_INVALID);  // clipped out
    // Restoring brings back the clip as saved, 0 to 10, not an unclipped DC; (2, 2) can be painted
    // again and (15, 15) still cannot.
    EXPECT_TRUE(RestoreDC(m.dc, saved));
    m.fill(RECT{0, 0, 20, 20}, Blue);
    EXPECT_EQ(GetPixel(m.dc, 2, 2), Blue);
    EXPECT_EQ(GetPixel(m.dc, 15, 15), CLR_INVALID);
    // The two areas do not meet, so the clip becomes empty, which is a result of its own and not
    // an error.
    EXPECT_EQ(IntersectClipRect(m.dc, 30, 30, 40, 40), NULLREGION);
    EXPECT_EQ(IntersectClipRect(nullptr, 0, 0, 1, 1), ERROR);
    EXPECT_FALSE(RestoreDC(m.dc, 5));
}

TEST_F(GdiTest, WindowDcsCoverTheFrameAndDcsOfDeadWindowsDrawNowhere) {
    HWND w = make(nullptr, WS_CAPTION | WS_VISIBLE, 0, 0, 106, 129);
    HDC whole = GetWindowDC(w);
    // The frame lies outside the client surface: (3, 26) of the window DC is the client's (0, 0).
    RECT r{3, 26, 4, 27};
    HBRUSH red = CreateSolidBrush(Red);
    FillRect(whole, &r, red);
    EXPECT_EQ(surfacePixel(w, 0, 0), Red);
    ReleaseDC(w, whole);
    // The DC is taken before the window dies and stays a known handle until released: drawing
    // reports success, but there is no pixel to read.
    HDC client = GetDC(w);
    DestroyWindow(w);
    EXPECT_TRUE(FillRect(client, &r, red));  // quietly draws nowhere
    EXPECT_EQ(GetPixel(client, 0, 0), CLR_INVALID);
    // The window is gone, so null is passed in its place. The first release returns 1 and ends the
    // DC; the second finds nothing and returns 0.
    EXPECT_EQ(ReleaseDC(nullptr, client), 1);
    EXPECT_EQ(ReleaseDC(nullptr, client), 0);
    DeleteObject(red);
}

TEST_F(GdiTest, TheBridgeReachesSurfaces) {
    MemoryDc m(8, 6);
    cairo_surface_t* s = bridge::bitmapSurface(m.bitmap);
    ASSERT_TRUE(s);
    EXPECT_EQ(cairo_image_surface_get_format(s), CAIRO_FORMAT_ARGB32);
    {
        // The inner scope ends the cairo access before GetPixel reads the result through the DC.
        bridge::DcCairo cr(m.dc);
        ASSERT_TRUE(cr.cr());
        EXPECT_EQ(cr.width(), 8);
        EXPECT_EQ(cr.height(), 6);
        cairo_set_source_rgb(cr.cr(), 0, 0, 1);
        cairo_paint(cr.cr());
    }
    EXPECT_EQ(GetPixel(m.dc, 3, 3), Blue);

    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 3);
    HBITMAP b = bridge::bitmapFromSurface(picture);
    cairo_surface_destroy(picture);  // the bitmap holds its own reference
    ASSERT_TRUE(b);
    // The bitmap wraps the very surface it was given rather than a copy, so drawing on one shows
    // in the other.
    EXPECT_EQ(bridge::bitmapSurface(b), picture);
    DeleteObject(b);
    EXPECT_EQ(bridge::bitmapSurface(b), nullptr);
    EXPECT_EQ(bridge::bitmapFromSurface(nullptr), nullptr);

    HDC empty = CreateCompatibleDC(nullptr);
    // A DC without a bitmap and a null DC both give a null cairo context, so callers have to check
    // cr() before drawing.
    EXPECT_EQ(bridge::DcCairo(empty).cr(), nullptr);
    EXPECT_EQ(bridge::DcCairo(nullptr).cr(), nullptr);
    DeleteDC(empty);

    HWND w = popup(0, 0, 50, 50);
    HWND c = child(w, 10, 10, 20, 20);
    HDC dc = GetDC(c);
    {
        bridge::DcCairo cr(dc);  // translated to the child and clipped to it
        EXPECT_EQ(cr.width(), 20);
        cairo_set_source_rgb(cr.cr(), 1, 0, 0);
        cairo_paint(cr.cr());
    }
    ReleaseDC(c, dc);
    // The child covers 10 to 29 both ways. Painting without limits reaches its two corners but not
    // (30, 30), which belongs to the parent.
    EXPECT_EQ(surfacePixel(w, 10, 10), Red);
    EXPECT_EQ(surfacePixel(w, 29, 29), Red);
    EXPECT_NE(surfacePixel(w, 30, 30), Red);
    // A child has no surface of its own; it draws on that of its top-level window.
    EXPECT_EQ(bridge::topLevelSurface(c), bridge::topLevelSurface(w));
    EXPECT_EQ(bridge::topLevelSurface(fakeWindow(3)), nullptr);
}

}  // namespace
}  // namespace win32::testing
