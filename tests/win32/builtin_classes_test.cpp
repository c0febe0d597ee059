// The "Static" class and the tooltip class.

#include <cstring>

#include "tests/win32/win32_fixture.h"

namespace win32::testing {
namespace {

using BuiltInClassTest = Win32Test;

// The width limit of 1024 also allows line breaks in the tip; a test that wants wrapping sets a
// smaller one.
HWND tipWindow() {
    HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 1024);
    return tip;
}

// The tool's area is its whole client rectangle, in the tool's own coordinates. TTF_SUBCLASS makes
// the tip follow the tool's mouse messages itself, so the tests just move the pointer.
void addTool(HWND tip, HWND tool, const char* text, UINT extraFlags) {
    TOOLINFOA ti;
    ti.uFlags = TTF_SUBCLASS | extraFlags;
    ti.hwnd = tool;
    GetClientRect(tool, &ti.rect);
    ti.lpszText = const_cast<char*>(text);
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}

RECT rectOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
}

TEST_F(BuiltInClassTest, AStaticShowsItsTextOnItsParentsBrush) {
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    // The DC arrives in wParam and the brush goes back as the result. The handler refers to green,
    // so the brush is deleted only at the end of the test.
    HWND top = popup(0, 0, 200, 100, [&](HWND, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_CTLCOLORSTATIC) return std::nullopt;
        SetBkMode(reinterpret_cast<HDC>(wp), TRANSPARENT);
        return reinterpret_cast<LRESULT>(green);
    });
    HWND label = make(top, WS_CHILD | WS_VISIBLE, 10, 10, 100, 30, nullptr, WC_STATIC, 0, "比分面板");
    pump();
    // This point is near the lower right corner of the label, which spans 10 to 109 across and 10
    // to 39 down, away from the text.
    EXPECT_EQ(surfacePixel(top, 105, 35), RGB(0, 255, 0));
    int dark = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 110; ++x) dark += surfacePixel(top, x, y) != RGB(0, 255, 0);
    EXPECT_GT(dark, 20);
    char text[64];
    GetWindowTextA(label, text, sizeof text);
    EXPECT_STREQ(text, "比分面板");
    DeleteObject(green);
}

TEST_F(BuiltInClassTest, TheTipIsAHiddenPopupUntilThePointerRestsOnTheTool) {
    HWND top = popup(100, 100, 300, 200);
    HWND box = child(top, 20, 30, 80, 40);
    HWND tip = tipWindow();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(screen().window(native(tip))->spec.popup);
    EXPECT_FALSE(IsWindowVisible(tip));
    addTool(tip, box, "求生者", 0);
    EXPECT_TRUE(GetWindowLongA(tip, GWL_STYLE) & WS_POPUP);

    // The box covers 20 to 99 across and 30 to 69 down, so (50, 50) hits it; with the window at
    // (100, 100) that is (150, 150) on the screen.
    input().mouseMove(native(top), 50, 50, 0);  // on the box, at screen (150, 150)
    pump();
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_TRUE(screen().window(native(tip))->visible);
    RECT r = rectOf(tip);
    EXPECT_EQ(r.left, 150);  // at the pointer
    EXPECT_GT(r.top, 150);
    // It painted the text: something darker than its background.
    int ink = 0;
    for (int y = 1; y < r.bottom - r.top - 1; ++y)  // inside the frame
        for (int x = 1; x < r.right - r.left - 1; ++x) ink += surfacePixel(tip, x, y) != GetSysColor(COLOR_INFOBK);
    EXPECT_GT(ink, 10);

    input().mouseMove(native(top), 200, 150, 0);  // off the box
    pump();
    EXPECT_FALSE(IsWindowVisible(tip));
    // The pointer enters the tool and leaves the window before messages are handled, so the tip
    // must end up hidden after both events.
    input().mouseMove(native(top), 50, 50, 0);
    input().mouseLeave(native(top));
    pump();
    EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(BuiltInClassTest, ACentredTipSitsBelowTheToolAndTheMaximumWidthHolds) {
    HWND top = popup(0, 0, 400, 300);
    HWND box = child(top, 100, 50, 100, 40);
    HWND tip = tipWindow();
    SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 60);
    // The message returns the former limit, so repeating it shows that 60 has replaced the 1024
    // from tipWindow.
    EXPECT_EQ(SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 60), 60);
    addTool(tip, box, "一段很长很长的提示文字会折成好几行", TTF_CENTERTIP);
    input().mouseMove(native(top), 110, 60, 0);
    pump();
    ASSERT_TRUE(IsWindowVisible(tip));
    RECT r = rectOf(tip);
    EXPECT_LE(r.right - r.left, 60);
    EXPECT_EQ(r.top, 90);  // the box's bottom
    // The box runs from 100 to 200, so its middle is 150. One pixel of slack allows for an odd tip
    // width.
    EXPECT_NEAR((r.left + r.right) / 2.0, 150.0, 1.0);
    EXPECT_GT(r.bottom - r.top, 40);  // wrapped onto several lines
}

TEST_F(BuiltInClassTest, UpdatingTheTextChangesOnlyTheText) {
    HWND top = popup(0, 0, 400, 300);
    HWND box = child(top, 0, 0, 100, 40);
    HWND tip = tipWindow();
    addTool(tip, box, "a", TTF_CENTERTIP);
    // Only the tool's window and the new text are filled in; the flags and area given to addTool
    // must stay in force.
    TOOLINFOA update;
    update.hwnd = box;
    update.lpszText = const_cast<char*>("一个更长的提示");
    SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&update));
    input().mouseMove(native(top), 10, 10, 0);
    pump();
    ASSERT_TRUE(IsWindowVisible(tip));
    RECT r = rectOf(tip);
    // The old text "a" would be far narrower than this, so the width shows that the new text was
    // laid out.
    EXPECT_GT(r.right - r.left, 60);
    EXPECT_EQ(r.top, 40);  // still centred below: the first flags stay
}

TEST_F(BuiltInClassTest, TipMessagesRefuseBadRecords) {
    HWND top = popup(0, 0, 100, 100);
    HWND tip = tipWindow();
    EXPECT_FALSE(SendMessageA(tip, TTM_ADDTOOLA, 0, 0));
    // This handle belongs to no live window, so the tool is refused.
    TOOLINFOA stale;
    stale.hwnd = fakeWindow(0x4444);
    EXPECT_FALSE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&stale)));
    // A tool without text is accepted, unlike the two records before it, but its tip never shows.
    TOOLINFOA noText;
    noText.hwnd = top;
    noText.uFlags = TTF_SUBCLASS;
    noText.rect = RECT{0, 0, 100, 100};
    EXPECT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&noText)));
    EXPECT_EQ(SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, 0), 0);
    input().mouseMove(native(top), 10, 10, 0);
    pump();
    EXPECT_FALSE(IsWindowVisible(tip));  // nothing to say
    // The tool goes before its tip, so the tip has to cope with a tool window that no longer
    // exists.
    DestroyWindow(top);
    pump();
    DestroyWindow(tip);
}

TEST_F(BuiltInClassTest, OneTipServesSeveralTools) {
    HWND top = popup(0, 0, 400, 300);
    HWND a = child(top, 0, 0, 50, 50);
    HWND b = child(top, 100, 0, 50, 50);
    HWND tip = tipWindow();
    addTool(tip, a, "first", TTF_CENTERTIP);
    addTool(tip, b, "second", TTF_CENTERTIP);
    // Tool a spans 0 to 50 and b 100 to 150, so the centred tip should stand at 25 and then at
    // 125. The tip moves straight from one tool to the other.
    input().mouseMove(native(top), 10, 10, 0);
    pump();
    RECT first = rectOf(tip);
    input().mouseMove(native(top), 110, 10, 0);
    pump();
    ASSERT_TRUE(IsWindowVisible(tip));
    RECT second = rectOf(tip);
    EXPECT_NEAR((second.left + second.right) / 2.0, 125.0, 1.0);
    EXPECT_NEAR((first.left + first.right) / 2.0, 25.0, 1.0);
    // The tool is destroyed while still registered, and the pointer then crosses its old place,
    // which the tip must get through.
    DestroyWindow(a);
    input().mouseMove(native(top), 10, 10, 0);
    pump();
}

}  // namespace
}  // namespace win32::testing
