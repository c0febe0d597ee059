// Invalidation, the painter's order, paint DCs clipped to update and visible
// areas, erasing, and presenting.

#include "tests/win32/win32_fixture.h"

namespace win32::testing {
namespace {

using PaintTest = Win32Test;

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF White = RGB(255, 255, 255);

TEST_F(PaintTest, WholeWindowInvalidationPaintsOnceWithErase) {
    HWND w = popup(0, 0, 50, 40, nullptr, WhiteClass);
    pump();
    EXPECT_EQ(surfacePixel(w, 0, 0), White);  // DefWindowProcA erased with the class brush
    EXPECT_EQ(surfacePixel(w, 49, 39), White);
    messageLog().clear();
    InvalidateRect(w, nullptr, FALSE);
    InvalidateRect(w, nullptr, FALSE);
    pump();
    EXPECT_EQ(count(w, WM_PAINT), 1);
    EXPECT_EQ(count(w, WM_ERASEBKGND), 0);
    InvalidateRect(w, nullptr, TRUE);
    pump();
    EXPECT_EQ(count(w, WM_ERASEBKGND), 1);
    pump();
    EXPECT_EQ(count(w, WM_PAINT), 2);  // nothing left to paint
}

TEST_F(PaintTest, TheUpdateAreaIsMergedAndTheDcClippedToIt) {
    RECT painted{};
    HWND w = popup(0, 0, 100, 100, [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        painted = ps.rcPaint;
        RECT all{0, 0, 100, 100};
        HBRUSH b = CreateSolidBrush(Red);
        FillRect(dc, &all, b);
        DeleteObject(b);
        EndPaint(h, &ps);
        return 0;
    });
    pump();
    RECT a{10, 10, 20, 20}, b{30, 30, 40, 40};
    HDC dc = GetDC(w);
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, GetStockObject(BLACK_BRUSH));
    ReleaseDC(w, dc);
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, FALSE);
    pump();
    EXPECT_EQ(painted.left, 10);
    EXPECT_EQ(painted.top, 10);
    EXPECT_EQ(painted.right, 40);
    EXPECT_EQ(painted.bottom, 40);
    EXPECT_EQ(surfacePixel(w, 15, 15), Red);
    EXPECT_EQ(surfacePixel(w, 35, 35), Red);
    EXPECT_EQ(surfacePixel(w, 25, 25), RGB(0, 0, 0));  // inside the bounding box, outside the area
    EXPECT_EQ(surfacePixel(w, 50, 50), RGB(0, 0, 0));
}

TEST_F(PaintTest, PaintsComeInThePaintersOrder) {
    HWND top = popup(0, 0, 100, 100);
    HWND a = child(top, 0, 0, 50, 50);
    HWND a1 = child(a, 0, 0, 10, 10);
    HWND b = child(top, 20, 20, 50, 50);
    pump();
    EXPECT_EQ(receivers(WM_PAINT), (std::vector<HWND>{top, a, a1, b}));
}

// Which windows repaint when one window's area is invalidated: the window and what
// lies above it there, never what lies beneath.
TEST_F(PaintTest, DamageReachesOnlyWhatIsPaintedAfter) {
    struct Case {
        const char* name;
        int target;  // index into the windows below
        RECT area;   // in the target's client coordinates; empty: whole
        std::vector<int> painted;
    } cases[] = {
        // 0 top 200x200; 1 low (0,0 100x100); 2 lowKid in low (10,10 20x20);
        // 3 mid (50,50 100x100); 4 high (120,120 50x50); 5 far (180,0 20x20)
        {"the top level: everything", 0, {}, {0, 1, 2, 3, 4, 5}},
        {"the lowest child: itself, its child and the overlapping sibling above", 1, {}, {1, 2, 3}},
        {"a corner of low under nothing: low alone", 1, {0, 0, 5, 5}, {1}},
        {"the middle child: itself and the one above it", 3, {}, {3, 4}},
        {"the middle child away from the one above", 3, {0, 0, 10, 10}, {3}},
        {"the highest: itself", 4, {}, {4}},
        {"a grandchild: itself and what covers it", 2, {}, {2}},
        {"the top level under mid only", 0, {60, 60, 70, 70}, {0, 1, 3}},
    };
    for (const Case& c : cases) {
        HWND top = popup(0, 0, 200, 200);
        HWND low = child(top, 0, 0, 100, 100);
        HWND lowKid = child(low, 10, 10, 20, 20);
        HWND mid = child(top, 50, 50, 100, 100);
        HWND high = child(top, 120, 120, 50, 50);
        HWND far = child(top, 180, 0, 20, 20);
        std::vector<HWND> all{top, low, lowKid, mid, high, far};
        pump();
        messageLog().clear();
        bool whole = c.area.right == 0;
        InvalidateRect(all[std::size_t(c.target)], whole ? nullptr : &c.area, FALSE);
        pump();
        std::vector<HWND> expected;
        for (int i : c.painted) expected.push_back(all[std::size_t(i)]);
        EXPECT_EQ(receivers(WM_PAINT), expected) << c.name;
        DestroyWindow(top);
    }
}

// The picture control's premise: a child that does not clip its siblings, under a
// parent that does not clip its children, reads from its own paint DC exactly what
// was painted beneath it just before.
TEST_F(PaintTest, AChildSnapshotsWhatItsParentAndLowerSiblingsPainted) {
    HWND top = make(nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, fillOnPaint(Red));
    HWND lower = child(top, 0, 0, 30, 30, fillOnPaint(Blue));
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP snapshot = CreateCompatibleBitmap(memory, 40, 40);
    HGDIOBJ previous = SelectObject(memory, snapshot);
    int snapshots = 0;
    HWND box = child(top, 20, 20, 40, 40, [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_ERASEBKGND) return 1;
        if (msg != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        BitBlt(memory, 0, 0, 40, 40, dc, 0, 0, SRCCOPY);
        ++snapshots;
        RECT mark{0, 0, 40, 40};  // the box's own drawing
        HBRUSH b = CreateSolidBrush(Yellow);
        FillRect(dc, &mark, b);
        DeleteObject(b);
        EndPaint(h, &ps);
        return 0;
    });
    (void)lower;
    pump();
    ASSERT_EQ(snapshots, 1);
    EXPECT_EQ(GetPixel(memory, 0, 0), Blue);   // the lower sibling at (20, 20)
    EXPECT_EQ(GetPixel(memory, 9, 9), Blue);   // (29, 29)
    EXPECT_EQ(GetPixel(memory, 10, 10), Red);  // the parent at (30, 30)
    EXPECT_EQ(GetPixel(memory, 39, 39), Red);
    EXPECT_EQ(surfacePixel(top, 25, 25), Yellow);

    // Invalidating the parent under the box gives a fresh snapshot ...
    RECT under{20, 20, 60, 60};
    InvalidateRect(top, &under, FALSE);
    InvalidateRect(box, nullptr, FALSE);
    pump();
    EXPECT_EQ(snapshots, 2);
    EXPECT_EQ(GetPixel(memory, 10, 10), Red);
    // ... invalidating the box alone snapshots its own previous drawing.
    InvalidateRect(box, nullptr, FALSE);
    pump();
    EXPECT_EQ(snapshots, 3);
    EXPECT_EQ(GetPixel(memory, 10, 10), Yellow);
    SelectObject(memory, previous);
    DeleteObject(snapshot);
    DeleteDC(memory);
}

TEST_F(PaintTest, ClipStylesKeepPaintOffChildrenAndHigherSiblings) {
    struct Case {
        const char* name;
        LONG parentStyle;
        LONG lowerStyle;
        COLORREF inChild;      // (15, 15): the child over the parent
        COLORREF inOverlap;    // (45, 45): the higher sibling over the lower one
    } cases[] = {
        {"no clipping: the last painter wins", 0, 0, Green, Yellow},
        {"clip children: the parent leaves its child alone", WS_CLIPCHILDREN, 0, Green, Yellow},
        {"clip siblings: the lower one leaves the higher alone", 0, WS_CLIPSIBLINGS, Green, Yellow},
    };
    for (const Case& c : cases) {
        HWND top = make(nullptr, WS_POPUP | WS_VISIBLE | c.parentStyle, 0, 0, 100, 100, fillOnPaint(Red));
        HWND low = child(top, 10, 10, 50, 50, fillOnPaint(Green), c.lowerStyle);
        HWND high = child(top, 40, 40, 50, 50, fillOnPaint(Yellow));
        pump();
        EXPECT_EQ(surfacePixel(top, 15, 15), c.inChild) << c.name;
        EXPECT_EQ(surfacePixel(top, 45, 45), c.inOverlap) << c.name;
        // Paint again out of order through window DCs: clipping shows in what survives.
        HDC parentDc = GetDC(top);
        RECT all{0, 0, 100, 100};
        HBRUSH blue = CreateSolidBrush(Blue);
        FillRect(parentDc, &all, blue);
        ReleaseDC(top, parentDc);
        COLORREF expectChild = (c.parentStyle & WS_CLIPCHILDREN) ? Green : Blue;
        EXPECT_EQ(surfacePixel(top, 15, 15), expectChild) << c.name;
        InvalidateRect(top, nullptr, FALSE);
        pump();
        EXPECT_EQ(surfacePixel(top, 45, 45), Yellow) << c.name;
        HDC lowDc = GetDC(low);
        FillRect(lowDc, &all, blue);
        ReleaseDC(low, lowDc);
        COLORREF expectOverlap = (c.lowerStyle & WS_CLIPSIBLINGS) ? Yellow : Blue;
        EXPECT_EQ(surfacePixel(top, 45, 45), expectOverlap) << c.name;
        EXPECT_EQ(surfacePixel(top, 20, 20), Blue) << c.name;
        DeleteObject(blue);
        (void)high;
        DestroyWindow(top);
    }
}

TEST_F(PaintTest, PostedMessagesComeBeforePaints) {
    HWND w = popup(0, 0, 10, 10);
    pump();
    messageLog().clear();
    InvalidateRect(w, nullptr, FALSE);
    PostMessageA(w, WM_USER, 0, 0);
    pump();
    ASSERT_EQ(messageLog().size(), 2u);
    EXPECT_EQ(messageLog()[0].message, WM_USER);
    EXPECT_EQ(messageLog()[1].message, WM_PAINT);
}

TEST_F(PaintTest, UpdateWindowPaintsNowAndPresents) {
    HWND w = popup(0, 0, 10, 10, fillOnPaint(Green));
    EXPECT_EQ(count(w, WM_PAINT), 0);
    int before = screen().window(native(w))->presents;
    UpdateWindow(w);
    EXPECT_EQ(count(w, WM_PAINT), 1);
    EXPECT_EQ(surfacePixel(w, 5, 5), Green);
    EXPECT_GT(screen().window(native(w))->presents, before);
    UpdateWindow(w);
    EXPECT_EQ(count(w, WM_PAINT), 1);
}

TEST_F(PaintTest, APaintPassPresentsTheDamagedParts) {
    HWND w = popup(0, 0, 100, 100, fillOnPaint(Green));
    pump();
    int before = screen().window(native(w))->presents;
    EXPECT_GT(before, 0);
    pump();
    EXPECT_EQ(screen().window(native(w))->presents, before);  // nothing new, nothing presented
    RECT r{1, 1, 2, 2};
    InvalidateRect(w, &r, FALSE);
    pump();
    EXPECT_EQ(screen().window(native(w))->presents, before + 1);
}

TEST_F(PaintTest, HiddenWindowsAreNotPaintedAndHidingRepaintsBeneath) {
    HWND top = popup(0, 0, 100, 100, fillOnPaint(Red));
    HWND c = child(top, 10, 10, 20, 20, fillOnPaint(Green));
    pump();
    EXPECT_EQ(surfacePixel(top, 15, 15), Green);
    ShowWindow(c, SW_HIDE);
    messageLog().clear();
    pump();
    EXPECT_EQ(count(c, WM_PAINT), 0);
    EXPECT_EQ(count(top, WM_PAINT), 1);
    EXPECT_EQ(surfacePixel(top, 15, 15), Red);
    ShowWindow(c, SW_SHOW);
    pump();
    EXPECT_EQ(surfacePixel(top, 15, 15), Green);
}

// The loop's quick "nothing to paint" must count the update areas of hidden
// windows too: made visible by a style change alone, which damages nothing, the
// window is painted from the area it kept.
TEST_F(PaintTest, AnUpdateAreaKeptWhileHiddenIsPaintedWhenShown) {
    HWND top = popup(0, 0, 100, 100, fillOnPaint(Red));
    HWND c = child(top, 10, 10, 20, 20, fillOnPaint(Green));
    pump();
    InvalidateRect(c, nullptr, FALSE);
    SetWindowLongA(c, GWL_STYLE, GetWindowLongA(c, GWL_STYLE) & ~LONG(WS_VISIBLE));
    messageLog().clear();
    pump();
    pump();
    EXPECT_EQ(count(c, WM_PAINT), 0);
    SetWindowLongA(c, GWL_STYLE, GetWindowLongA(c, GWL_STYLE) | LONG(WS_VISIBLE));
    pump();
    EXPECT_EQ(count(c, WM_PAINT), 1);
}

TEST_F(PaintTest, MovingAChildRepaintsBothPlaces) {
    HWND top = popup(0, 0, 100, 100, fillOnPaint(Red));
    HWND c = child(top, 0, 0, 10, 10, fillOnPaint(Green));
    pump();
    SetWindowPos(c, nullptr, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pump();
    EXPECT_EQ(surfacePixel(top, 5, 5), Red);
    EXPECT_EQ(surfacePixel(top, 55, 55), Green);
    SetWindowPos(c, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
    pump();
    EXPECT_EQ(surfacePixel(top, 5, 5), Red);  // no redraw asked: the old pixels stay
}

TEST_F(PaintTest, AProcedureThatNeverBeginsAPaintIsNotAskedForever) {
    HWND w = popup(0, 0, 10, 10, [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_PAINT) return 0;
        return std::nullopt;
    });
    pump();
    EXPECT_EQ(count(w, WM_PAINT), 1);
}

TEST_F(PaintTest, BeginPaintRefusesBadInput) {
    HWND w = popup(0, 0, 10, 10);
    PAINTSTRUCT ps;
    EXPECT_EQ(BeginPaint(w, nullptr), nullptr);
    EXPECT_EQ(BeginPaint(fakeWindow(77), &ps), nullptr);
    EXPECT_FALSE(EndPaint(w, nullptr));
    PAINTSTRUCT bogus;
    bogus.hdc = reinterpret_cast<HDC>(std::uintptr_t(5));
    EXPECT_FALSE(EndPaint(w, &bogus));
}

}  // namespace
}  // namespace win32::testing
