// Outer and client rectangles, coordinates, SetWindowPos and what the display is told.

#include "tests/win32/win32_fixture.h"

namespace win32::testing {
namespace {

using GeometryTest = Win32Test;

// Checks window geometry by comparing what Win32 reports with what the display was told and, in
// places, the size of the cairo surface. The tests build windows with the fixture's helpers,
// change them and read the results back at once, with no message loop between. The expected
// numbers rest on one frame: 3 pixels left, right and below, 26 above, none for a plain popup.
// RECT equality is defined here for the rectangle checks.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// With one outer size for each case, the client size shows the frame's share: 1135 - 6 = 1129 and
// 410 - 29 = 381. WS_OVERLAPPED is zero, so it is the lack of WS_POPUP that frames that window.
TEST_F(GeometryTest, FramesTakeTheirShareOfTheOuterSize) {
    struct Case {
        const char* name;
        LONG style;
        int clientWidth, clientHeight;
        bool framed;
    } cases[] = {
        {"caption", WS_CAPTION | WS_SYSMENU, 1129, 381, true},
        {"overlapped", WS_OVERLAPPED, 1129, 381, true},
        {"popup", WS_POPUP, 1135, 410, false},
        {"popup with caption", WS_POPUP | WS_CAPTION, 1129, 381, true},
    };
    for (const Case& c : cases) {
        HWND w = make(nullptr, c.style, 40, 30, 1135, 410, nullptr, TestClass, 0, "后台");
        RECT outer, client;
        GetWindowRect(w, &outer);
        GetClientRect(w, &client);
        // The extra parentheses keep the commas in the braces from splitting the macro's argument.
        EXPECT_TRUE((outer == RECT{40, 30, 1175, 440})) << c.name;
        EXPECT_TRUE((client == RECT{0, 0, c.clientWidth, c.clientHeight})) << c.name;
        const auto* spec = screen().window(native(w));
        ASSERT_TRUE(spec) << c.name;
        EXPECT_EQ(spec->spec.title, "后台");
        // The display gets the outer corner but the client size, so for a framed window 40, 30 is
        // not where the client area starts.
        EXPECT_EQ(spec->spec.x, 40);
        EXPECT_EQ(spec->spec.y, 30);
        EXPECT_EQ(spec->spec.clientWidth, c.clientWidth) << c.name;
        EXPECT_EQ(spec->spec.clientHeight, c.clientHeight) << c.name;
        EXPECT_EQ(spec->spec.framed, c.framed) << c.name;
        EXPECT_FALSE(spec->spec.popup) << c.name;
        cairo_surface_t* s = bridge::topLevelSurface(w);
        EXPECT_EQ(cairo_image_surface_get_width(s), c.clientWidth);
        EXPECT_EQ(cairo_image_surface_get_height(s), c.clientHeight);
        DestroyWindow(w);
    }
}

TEST_F(GeometryTest, OwnedAndToolPopupsArePopupsForTheDisplay) {
    // An owner makes list a popup for the display. tool has no owner and becomes one through its
    // extended styles.
    HWND top = popup(0, 0, 10, 10);
    HWND list = make(top, WS_POPUP, 0, 0, 10, 10);
    HWND tool = make(nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, TestClass, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    EXPECT_TRUE(screen().window(native(list))->spec.popup);
    EXPECT_TRUE(screen().window(native(tool))->spec.popup);
    EXPECT_TRUE(screen().window(native(tool))->spec.topmost);
}

TEST_F(GeometryTest, ChildRectanglesAreOnTheScreen) {
    HWND top = make(nullptr, WS_CAPTION, 100, 50, 300, 200);
    HWND c = child(top, 10, 20, 30, 40);
    HWND grandchild = child(c, 1, 2, 3, 4);
    RECT r;
    GetWindowRect(c, &r);
    // Offsets count from the parent's client area: 100 + 3 + 10 = 113 and 50 + 26 + 20 = 96. The
    // grandchild adds just 1 and 2, as its parent has no frame.
    EXPECT_TRUE((r == RECT{113, 96, 143, 136}));
    GetWindowRect(grandchild, &r);
    EXPECT_TRUE((r == RECT{114, 98, 117, 102}));
    POINT p{113, 96};
    ScreenToClient(c, &p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    p = POINT{0, 0};
    ClientToScreen(top, &p);
    EXPECT_EQ(p.x, 103);
    EXPECT_EQ(p.y, 76);
    EXPECT_FALSE(ScreenToClient(c, nullptr));
}

TEST_F(GeometryTest, SetWindowPosHonoursItsFlags) {
    struct Case {
        const char* name;
        int x, y, cx, cy;
        UINT flags;
        RECT expected;  // in the parent's client coordinates
    } cases[] = {
        {"move and size", 5, 6, 7, 8, SWP_NOZORDER, {5, 6, 12, 14}},
        {"no size", 5, 6, 7, 8, SWP_NOSIZE | SWP_NOZORDER, {5, 6, 35, 46}},
        {"no move", 5, 6, 7, 8, SWP_NOMOVE | SWP_NOZORDER, {10, 20, 17, 28}},
        {"neither", 5, 6, 7, 8, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER, {10, 20, 40, 60}},
        {"no redraw, no activate", 0, 0, 1, 1, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE, {0, 0, 1, 1}},
        {"negative size ignored with no size", 1, 1, -5, -5, SWP_NOSIZE | SWP_NOZORDER, {1, 1, 31, 41}},
    };
    for (const Case& c : cases) {
        // A fresh frameless parent at the screen's origin makes screen and client coordinates
        // equal, so the table compares directly and no case inherits the last one's result.
        HWND top = popup(0, 0, 200, 200);
        HWND w = child(top, 10, 20, 30, 40);
        // Null means HWND_TOP, so SWP_NOZORDER in each row leaves the order alone. Under "no size"
        // the old 30 by 40 stays: 5 + 30 = 35 and 6 + 40 = 46.
        EXPECT_TRUE(SetWindowPos(w, nullptr, c.x, c.y, c.cx, c.cy, c.flags)) << c.name;
        RECT r;
        GetWindowRect(w, &r);
        EXPECT_TRUE((r == c.expected)) << c.name;
        DestroyWindow(top);
    }
}

TEST_F(GeometryTest, SetWindowPosRefusesNegativeSizesAndStrangers) {
    HWND top = popup(0, 0, 200, 200);
    HWND w = child(top, 10, 20, 30, 40);
    HWND other = popup(0, 0, 10, 10);
    EXPECT_FALSE(SetWindowPos(w, nullptr, 0, 0, -1, 5, SWP_NOZORDER));
    EXPECT_FALSE(SetWindowPos(w, other, 0, 0, 5, 5, SWP_NOMOVE));  // not a sibling
    EXPECT_FALSE(SetWindowPos(w, fakeWindow(0x999999), 0, 0, 5, 5, 0));
    RECT r;
    GetWindowRect(w, &r);
    // A refused call must change nothing: the first one also asked for a move to 0, 0, which would
    // show here.
    EXPECT_TRUE((r == RECT{10, 20, 40, 60}));
}

TEST_F(GeometryTest, ZOrderMovesToTopAndBottom) {
    HWND top = popup(0, 0, 100, 100);
    HWND a = child(top, 0, 0, 10, 10);
    HWND b = child(top, 0, 0, 10, 10);
    HWND c = child(top, 0, 0, 10, 10);
    // Lists the children from the lowest up. A null start asks for the bottom one, and each result
    // is the start of the next step.
    auto order = [&] {
        std::vector<HWND> v;
        for (HWND h = GetWindowChildAbove(top, nullptr); h; h = GetWindowChildAbove(top, h)) v.push_back(h);
        return v;
    };
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<HWND>{c, a, b}));
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<HWND>{a, b, c}));
    SetWindowPos(c, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // just beneath a
    EXPECT_EQ(order(), (std::vector<HWND>{c, a, b}));
    // SWP_NOZORDER wins over HWND_BOTTOM, so a stays in the middle.
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(order(), (std::vector<HWND>{c, a, b}));
}

TEST_F(GeometryTest, TopLevelChangesReachTheDisplay) {
    HWND w = make(nullptr, WS_CAPTION, 10, 10, 106, 129);
    auto spec = [&] { return screen().window(native(w)); };
    EXPECT_FALSE(spec()->visible);
    ShowWindow(w, SW_SHOW);
    EXPECT_TRUE(spec()->visible);
    // The frame leaves 206 - 6 = 200 and 229 - 29 = 200, and the surface has to grow with the
    // client area.
    SetWindowPos(w, nullptr, 50, 60, 206, 229, SWP_NOZORDER);
    EXPECT_EQ(spec()->spec.x, 50);
    EXPECT_EQ(spec()->spec.y, 60);
    EXPECT_EQ(spec()->spec.clientWidth, 200);
    EXPECT_EQ(spec()->spec.clientHeight, 200);
    EXPECT_EQ(cairo_image_surface_get_width(bridge::topLevelSurface(w)), 200);
    EnableWindow(w, FALSE);
    EXPECT_FALSE(spec()->enabled);
    ShowWindow(w, SW_HIDE);
    EXPECT_FALSE(spec()->visible);
    // The id is taken while the window still exists, for the lookup after its end.
    display::NativeId id = native(w);
    DestroyWindow(w);
    EXPECT_EQ(screen().window(id), nullptr);
}

TEST_F(GeometryTest, MoveAndSizeMessagesFollowChanges) {
    HWND top = popup(0, 0, 100, 100);
    HWND w = child(top, 0, 0, 10, 10);
    // Creation sends WM_MOVE too, so the log is emptied before counting.
    messageLog().clear();
    SetWindowPos(w, nullptr, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(count(w, WM_MOVE), 1);
    EXPECT_EQ(count(w, WM_SIZE), 0);
    // The place is the same as before, so just the size changes, and WM_SIZE carries the new
    // client size.
    MoveWindow(w, 3, 4, 20, 30, TRUE);
    EXPECT_EQ(count(w, WM_SIZE), 1);
    EXPECT_EQ(messageLog().back().lParam, MAKELPARAM(20, 30));
}

TEST_F(GeometryTest, VisibilityNeedsEveryAncestor) {
    HWND top = make(nullptr, WS_POPUP, 0, 0, 100, 100);
    HWND c = child(top, 0, 0, 10, 10);
    EXPECT_FALSE(IsWindowVisible(c));
    ShowWindow(top, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(c));
    // ShowWindow returns whether the window was visible before the call, hence true here and false
    // the second time.
    EXPECT_TRUE(ShowWindow(c, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(c));
    EXPECT_FALSE(ShowWindow(c, SW_HIDE));
}

TEST_F(GeometryTest, WindowFromPointFindsTheTopmostEnabledWindow) {
    HWND back = popup(0, 0, 100, 100);
    // The popups overlap from 50 to 100, where the later one is on top. c starts at 50 + 10 = 60
    // on the screen.
    HWND front = popup(50, 50, 100, 100);
    HWND c = child(front, 10, 10, 20, 20);
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), back);
    EXPECT_EQ(WindowFromPoint(POINT{60, 60}), c);
    EXPECT_EQ(WindowFromPoint(POINT{55, 55}), front);
    EnableWindow(c, FALSE);
    EXPECT_EQ(WindowFromPoint(POINT{60, 60}), front);
    EXPECT_EQ(WindowFromPoint(POINT{500, 500}), nullptr);
}

}  // namespace
}  // namespace win32::testing
