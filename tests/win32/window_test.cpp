// Classes, creation, destruction, properties, window longs and text.

#include <cstring>

#include "tests/win32/win32_fixture.h"

namespace win32::testing {
namespace {

using WindowTest = Win32Test;

// Answers WM_USER with 77, a result that tells the tests this procedure ran and not testProc,
// which has no such answer of its own.
LRESULT otherProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_USER) return 77;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(WindowTest, RegisteringANameTwiceFailsWhateverItsCase) {
    WNDCLASSEXA wc;
    wc.lpfnWndProc = otherProc;
    wc.lpszClassName = "BpTwice";
    EXPECT_NE(RegisterClassExA(&wc), 0);
    EXPECT_EQ(RegisterClassExA(&wc), 0);
    // Class names are compared without regard to case, so this one collides with BpTwice
    // registered above.
    wc.lpszClassName = "BPTWICE";
    EXPECT_EQ(RegisterClassExA(&wc), 0);
    wc.lpszClassName = "Static";  // built in
    EXPECT_EQ(RegisterClassExA(&wc), 0);
}

TEST_F(WindowTest, BadClassRecordsAreRefused) {
    EXPECT_EQ(RegisterClassExA(nullptr), 0);
    WNDCLASSEXA noProc;
    noProc.lpszClassName = "BpNoProc";
    EXPECT_EQ(RegisterClassExA(&noProc), 0);
    WNDCLASSEXA noName;
    noName.lpfnWndProc = otherProc;
    EXPECT_EQ(RegisterClassExA(&noName), 0);
    // Procedure and name are both filled in here, so only the wrong cbSize can cause the refusal.
    WNDCLASSEXA badSize;
    badSize.cbSize = 12;
    badSize.lpfnWndProc = otherProc;
    badSize.lpszClassName = "BpBadSize";
    EXPECT_EQ(RegisterClassExA(&badSize), 0);
}

TEST_F(WindowTest, TheClassProcedureRunsForItsWindows) {
    // A static initialiser runs once per process, so repeating the test does not register the name
    // again, which would return 0 and fail the assertion below.
    static bool registered = [] {
        WNDCLASSEXA wc;
        wc.lpfnWndProc = otherProc;
        wc.lpszClassName = "BpOther";
        return RegisterClassExA(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    HWND w = CreateWindowExA(0, "BpOther", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(IsWindow(w));
    EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 77);
    // The procedure travels as a LONG, which therefore has to be wide enough for a function
    // pointer.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(w, GWL_WNDPROC)), otherProc);
}

TEST_F(WindowTest, CreationSendsWmCreateWithTheCreationRecord) {
    CREATESTRUCTA seen;
    int param = 5;
    // Parked by hand because make has no argument for the creation parameter. The lambda touches
    // the captured locals only on WM_CREATE: the window is still there when the test body ends,
    // and a later message must not write to them.
    pendingHandler() = [&](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        // The record is copied because the pointer in lp is good only while the message is being
        // handled.
        if (msg == WM_CREATE) seen = *reinterpret_cast<CREATESTRUCTA*>(lp);
        return std::nullopt;
    };
    HWND w = CreateWindowExA(WS_EX_TOPMOST, TestClass, "标题", WS_POPUP, 10, 20, 30, 40, nullptr, nullptr, nullptr,
                             &param);
    ASSERT_TRUE(w);
    // No pump is needed before this check: WM_CREATE is sent during CreateWindowExA, not queued.
    EXPECT_EQ(count(w, WM_CREATE), 1);
    EXPECT_EQ(seen.lpCreateParams, &param);
    EXPECT_EQ(seen.x, 10);
    EXPECT_EQ(seen.y, 20);
    EXPECT_EQ(seen.cx, 30);
    EXPECT_EQ(seen.cy, 40);
    EXPECT_STREQ(seen.lpszName, "标题");
    EXPECT_EQ(seen.dwExStyle, WS_EX_TOPMOST);
}

TEST_F(WindowTest, CreateRefusesBadInput) {
    // A valid window, needed only to obtain the DC handle for the last case: a real handle, but of
    // the wrong kind for a parent.
    HWND parent = popup(0, 0, 100, 100);
    struct Case {
        const char* name;
        const char* cls;
        LONG style;
        int w, h;
        HWND parent;
    } cases[] = {
        {"unknown class", "NoSuchClass", WS_POPUP, 10, 10, nullptr},
        {"null class", nullptr, WS_POPUP, 10, 10, nullptr},
        {"negative width", TestClass, WS_POPUP, -1, 10, nullptr},
        {"negative height", TestClass, WS_POPUP, 10, -5, nullptr},
        {"child without parent", TestClass, WS_CHILD, 10, 10, nullptr},
        {"made-up parent", TestClass, WS_CHILD, 10, 10, fakeWindow(0x1234)},
        {"child of a DC handle", TestClass, WS_CHILD, 10, 10, reinterpret_cast<HWND>(GetDC(parent))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreateWindowExA(0, c.cls, "", c.style, 0, 0, c.w, c.h, c.parent, nullptr, nullptr, nullptr), nullptr)
            << c.name;
    // Zero sizes are fine (tips are made that way).
    EXPECT_TRUE(CreateWindowExA(0, TestClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(WindowTest, WmCreateReturningMinusOneFailsTheCreation) {
    HWND w = make(nullptr, WS_POPUP, 0, 0, 10, 10, [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Returning -1 answers the message and rejects the window. Returning nullopt would pass
        // WM_CREATE on to DefWindowProcA instead.
        if (msg == WM_CREATE) return -1;
        return std::nullopt;
    });
    EXPECT_EQ(w, nullptr);
    // A null result alone would not show that the native window, if one was already made, was
    // taken down again.
    EXPECT_TRUE(screen().windowsInCreationOrder().empty());
}

TEST_F(WindowTest, DestroyTakesTheChildrenAndInvalidatesAtOnce) {
    HWND top = popup(0, 0, 100, 100);
    HWND a = child(top, 0, 0, 10, 10);
    // A grandchild of top, so the test covers destruction through more than one level.
    HWND b = child(a, 0, 0, 5, 5);
    EXPECT_TRUE(DestroyWindow(top));
    for (HWND h : {top, a, b}) {
        EXPECT_FALSE(IsWindow(h));
        // One call on top must reach each window exactly once, with no second round when a child's
        // own turn comes.
        EXPECT_EQ(count(h, WM_DESTROY), 1);
        EXPECT_EQ(count(h, WM_NCDESTROY), 1);
    }
    // The parent hears of its destruction before its children do.
    auto order = receivers(WM_DESTROY);
    // Parents come before children at both levels: top, then its child a, then b inside a.
    EXPECT_EQ(order, (std::vector<HWND>{top, a, b}));
    EXPECT_FALSE(DestroyWindow(top));
    EXPECT_TRUE(screen().windowsInCreationOrder().empty());
}

// Properties must be dropped after WM_DESTROY has been handled, not before, so that a window can
// still find what it stored and release it.
TEST_F(WindowTest, PropertiesStayReadableDuringWmDestroy) {
    HANDLE seen = nullptr;
    HWND w = make(nullptr, WS_POPUP, 0, 0, 10, 10, [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROY) seen = GetPropA(h, "Zelkor_Thread");
        return std::nullopt;
    });
    SetPropA(w, "Zelkor_Thread", reinterpret_cast<HANDLE>(std::uintptr_t(42)));
    DestroyWindow(w);
    EXPECT_EQ(seen, reinterpret_cast<HANDLE>(std::uintptr_t(42)));
}

TEST_F(WindowTest, AHandlerMayDestroyTheWindowWhoseMessageItRuns) {
    bool afterwards = true;
    HWND w = popup(0, 0, 50, 50, [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_LBUTTONDOWN) return std::nullopt;
        // This re-enters the same handler with the destruction messages, which it passes on. The
        // handler's table entry stays until TearDown, so the running lambda is not freed
        // underneath itself.
        DestroyWindow(h);
        afterwards = IsWindow(h);
        SetPropA(h, "x", nullptr);  // refused quietly
        GetWindowLongA(h, GWL_STYLE);
        // Answering here keeps testProc from passing the dead handle on to DefWindowProcA.
        return 0;
    });
    // The click enters at the native window and only reaches the handler when pump dispatches it.
    input().mouseButton(native(w), display::MouseButton::Left, true, 5, 5, 0);
    pump();
    EXPECT_FALSE(afterwards);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(WindowTest, MadeUpAndStaleHandlesAreRefused) {
    HWND gone = popup(0, 0, 10, 10);
    DestroyWindow(gone);
    // A live handle of another kind: the window calls below must tell it from a window, not merely
    // find that it exists.
    HDC dc = GetDC(nullptr);
    // Covers a stale handle, made-up values including the largest one, a handle of the wrong kind,
    // and null.
    for (HWND h : {gone, fakeWindow(1), fakeWindow(0xDEADBEEF), fakeWindow(~std::uintptr_t(0)),
                   reinterpret_cast<HWND>(dc), HWND(nullptr)}) {
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(SendMessageA(h, WM_USER, 1, 2), 0);
        EXPECT_FALSE(SetPropA(h, "a", nullptr));
        EXPECT_EQ(GetPropA(h, "a"), nullptr);
        EXPECT_EQ(GetWindowLongA(h, GWL_STYLE), 0);
        EXPECT_EQ(SetWindowLongA(h, GWL_STYLE, 1), 0);
        RECT r{1, 2, 3, 4};
        EXPECT_FALSE(GetWindowRect(h, &r));
        EXPECT_FALSE(GetClientRect(h, &r));
        EXPECT_FALSE(SetWindowPos(h, nullptr, 0, 0, 1, 1, 0));
        // Null is exempt because InvalidateRect accepts it, with a meaning of its own. For the
        // other handles the call has to fail.
        EXPECT_FALSE(InvalidateRect(h, &r, TRUE) && h != nullptr);
        EXPECT_EQ(GetParent(h), nullptr);
        // GetDC accepts null and gives the screen's DC, so the result must be null exactly when h
        // is not.
        EXPECT_EQ(GetDC(h) == nullptr, h != nullptr);
        EXPECT_FALSE(ShowWindow(h, SW_SHOW));
        EXPECT_FALSE(SetWindowTextA(h, "x"));
        char buffer[4] = "abc";
        EXPECT_EQ(GetWindowTextA(h, buffer, 4), 0);
        EXPECT_EQ(SetFocus(h), nullptr);
        EXPECT_EQ(SetCapture(h), nullptr);
        // Calling the default procedure directly skips the lookup of the window's own procedure,
        // so it has to cope with a bad handle by itself, even for WM_CLOSE, which destroys.
        EXPECT_EQ(CallWindowProcA(DefWindowProcA, h, WM_CLOSE, 0, 0), 0);
        EXPECT_FALSE(DestroyWindow(h));
    }
    // Released only after the loop, so that the DC handle stays live while it is tried as a
    // window.
    ReleaseDC(nullptr, dc);
}

TEST_F(WindowTest, GetParentGivesTheParentOrAPopupsOwner) {
    HWND top = popup(0, 0, 100, 100);
    HWND c = child(top, 0, 0, 10, 10);
    // The same parent argument makes top the owner here, since the style is WS_POPUP and not
    // WS_CHILD.
    HWND owned = make(top, WS_POPUP, 0, 0, 10, 10);
    EXPECT_EQ(GetParent(c), top);
    EXPECT_EQ(GetParent(owned), top);
    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_EQ(GetAncestorTopLevel(c), top);
    DestroyWindow(top);
    EXPECT_FALSE(IsWindow(owned));  // owned windows go with their owner
}

TEST_F(WindowTest, PropertiesReadZeroWhenAbsentAndHoldPointerSizedValues) {
    HWND w = popup(0, 0, 10, 10);
    EXPECT_EQ(GetPropA(w, "PngControl_Type"), nullptr);
    // Uses more than 32 bits, so storage that cut the value down to 0x9ABCDEF0 would fail the
    // comparison.
    auto big = reinterpret_cast<HANDLE>(std::uintptr_t(0x123456789ABCDEF0ull));
    EXPECT_TRUE(SetPropA(w, "PngControl_CacheBitmap", big));
    EXPECT_EQ(GetPropA(w, "PngControl_CacheBitmap"), big);
    EXPECT_FALSE(SetPropA(w, nullptr, big));
    EXPECT_EQ(GetPropA(w, nullptr), nullptr);
    // Removal hands back the stored value, so a caller can release what it stood for without
    // reading it first.
    EXPECT_EQ(RemovePropA(w, "PngControl_CacheBitmap"), big);
    EXPECT_EQ(GetPropA(w, "PngControl_CacheBitmap"), nullptr);
}

TEST_F(WindowTest, WindowLongsReadAndReplace) {
    HWND w = make(nullptr, WS_POPUP | WS_CLIPCHILDREN, 0, 0, 10, 10, nullptr, TestClass, WS_EX_TOPMOST);
    EXPECT_EQ(GetWindowLongA(w, GWL_STYLE), WS_POPUP | WS_CLIPCHILDREN);
    EXPECT_EQ(GetWindowLongA(w, GWL_EXSTYLE), WS_EX_TOPMOST);
    // Setting returns the previous value and reading gives the new one, so each pair of calls
    // checks both.
    EXPECT_EQ(SetWindowLongA(w, GWL_STYLE, WS_POPUP), WS_POPUP | WS_CLIPCHILDREN);
    EXPECT_EQ(GetWindowLongA(w, GWL_STYLE), WS_POPUP);
    EXPECT_EQ(SetWindowLongA(w, GWL_EXSTYLE, WS_EX_TRANSPARENT), WS_EX_TOPMOST);
    EXPECT_EQ(GetWindowLongA(w, GWL_EXSTYLE), WS_EX_TRANSPARENT);

    // From here on messages go to otherProc, bypassing testProc, its log and its handler table.
    // The returned value is the only link back to the old procedure.
    LONG replaced = SetWindowLongA(w, GWL_WNDPROC, reinterpret_cast<LONG>(otherProc));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(replaced), testProc);
    EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 77);
    // The replaced procedure still answers through CallWindowProcA.
    EXPECT_EQ(CallWindowProcA(reinterpret_cast<WNDPROC>(replaced), w, WM_GETTEXTLENGTH, 0, 0), 0);
    // The 0 returned here means failure, not a previous value; the WM_USER check that follows
    // shows otherProc is still in place.
    EXPECT_EQ(SetWindowLongA(w, GWL_WNDPROC, 0), 0);  // a null procedure is refused
    EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 77);
}

TEST_F(WindowTest, TextRoundTripsAndTruncatesOnCharacterBoundaries) {
    HWND w = make(nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, TestClass, 0, "后台");
    char buffer[64];
    // The length is in bytes without the terminator: two characters of three UTF-8 bytes each give
    // 6.
    EXPECT_EQ(GetWindowTextA(w, buffer, sizeof buffer), 6);
    EXPECT_STREQ(buffer, "后台");
    EXPECT_TRUE(SetWindowTextA(w, "bp前台"));
    // Two bytes for "bp" and three for each of the two characters: 2 + 3 + 3 = 8.
    EXPECT_EQ(GetWindowTextLengthA(w), 8);
    EXPECT_EQ(screen().window(native(w))->spec.title, "bp前台");
    // Five bytes do not hold "bp前": the cut falls before the character.
    EXPECT_EQ(GetWindowTextA(w, buffer, 5), 2);
    EXPECT_STREQ(buffer, "bp");
    EXPECT_EQ(GetWindowTextA(w, nullptr, 5), 0);
    EXPECT_EQ(GetWindowTextA(w, buffer, 0), 0);
    // Null text is accepted and clears the title, unlike the null buffer above, which reads as 0.
    EXPECT_TRUE(SetWindowTextA(w, nullptr));
    EXPECT_EQ(GetWindowTextLengthA(w), 0);
}

TEST_F(WindowTest, DefWindowProcClosesByDestroying) {
    HWND w = popup(0, 0, 10, 10);
    // The window has no handler, so testProc passes WM_CLOSE on to DefWindowProcA, which does the
    // destroying.
    SendMessageA(w, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(WindowTest, ChildrenStackBottomToTopAndAreFoundById) {
    HWND top = popup(0, 0, 100, 100);
    HWND a = make(top, WS_CHILD, 0, 0, 1, 1);
    HWND b = make(top, WS_CHILD, 0, 0, 1, 1);
    // The id is set afterwards because make passes null for the menu argument, which carries a
    // child's id at creation.
    SetWindowLongA(b, GWL_ID, 7);
    // Null asks for the bottom child, and the top one answers null, so feeding each result back in
    // visits the siblings in creation order: a, b, end.
    EXPECT_EQ(GetWindowChildAbove(top, nullptr), a);
    EXPECT_EQ(GetWindowChildAbove(top, a), b);
    EXPECT_EQ(GetWindowChildAbove(top, b), nullptr);
    EXPECT_EQ(GetDlgItem(top, 7), b);
    EXPECT_EQ(GetDlgCtrlID(b), 7);
}

}  // namespace
}  // namespace win32::testing
