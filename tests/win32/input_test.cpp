// Input from the headless display: hit testing, capture, focus, keys and text,
// the close box, the caption drag, leaving, disabled windows, and the loop.

#include "tests/win32/win32_fixture.h"

namespace win32::testing {
namespace {

using InputTest = Win32Test;
using display::MouseButton;

// Plays the display's part: tests hand events to input(), pump() runs the message loop, and the
// log shows which window got which message. Events name a top-level window by its native id and
// give positions in its client area; finding the child, the focus or the capture holder is the
// code under test. Events wait in the queue, so a check on their effect needs a pump first, while
// SetFocus, SetCapture and ReleaseCapture send their messages at once. Tests that must not see
// creation's messages pump and clear the log beforehand.
WNDPROC staticProcedure = nullptr;
// Logs what a static gets and leaves the rest to its own procedure.
LRESULT loggingStatic(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Logging comes first, so messages sent from within the static's procedure are listed after
    // the one that caused them.
    messageLog().push_back({hwnd, msg, wParam, lParam});
    return CallWindowProcA(staticProcedure, hwnd, msg, wParam, lParam);
}

// Searches from the newest entry back and gives null if the message never came. The pointer leads
// into the log itself, so read it before the log is cleared or grows.
const Logged* last(UINT message) {
    for (auto it = messageLog().rbegin(); it != messageLog().rend(); ++it)
        if (it->message == message) return &*it;
    return nullptr;
}

TEST_F(InputTest, APressGoesToTheTopmostVisibleEnabledWindowUnderIt) {
    // The window's place at 100, 100 plays no part in the cases, whose points are client
    // coordinates.
    HWND top = make(nullptr, WS_CAPTION | WS_VISIBLE, 100, 100, 306, 229);  // client 300x200
    HWND low = child(top, 10, 10, 100, 100);
    HWND high = child(top, 50, 50, 100, 100);
    HWND inner = child(high, 10, 10, 20, 20);
    HWND hidden = child(top, 200, 0, 50, 50);
    ShowWindow(hidden, SW_HIDE);
    HWND disabled = child(top, 200, 100, 50, 50);
    EnableWindow(disabled, FALSE);
    HWND label = make(top, WS_CHILD | WS_VISIBLE, 250, 150, 40, 40, nullptr, WC_STATIC);
    HWND notifying = make(top, WS_CHILD | WS_VISIBLE | SS_NOTIFY, 250, 0, 40, 40, nullptr, WC_STATIC);
    // Both windows are of class WC_STATIC and so start with the same procedure, which is why one
    // variable can hold it for both.
    for (HWND s : {label, notifying})
        staticProcedure = reinterpret_cast<WNDPROC>(SetWindowLongA(s, GWL_WNDPROC, reinterpret_cast<LONG>(loggingStatic)));
    struct Case {
        const char* name;
        int x, y;
        HWND expected;
        int cx, cy;
    } cases[] = {
        {"the lower child", 20, 20, low, 10, 10},
        {"where both overlap, the higher", 55, 55, high, 5, 5},
        {"a grandchild", 65, 65, inner, 5, 5},
        {"the window itself", 5, 195, top, 5, 195},
        {"through a hidden child", 210, 10, top, 210, 10},
        {"through a disabled child", 210, 110, top, 210, 110},
        {"through a static without SS_NOTIFY", 260, 160, top, 260, 160},
        {"a static with SS_NOTIFY", 260, 10, notifying, 10, 10},
    };
    // The expected position is the point less the target's offsets: inner lies at 50 + 10 = 60 in
    // the top level, so 65 becomes 5. Hidden, disabled and non-notifying windows are passed over,
    // and top gets the point unchanged.
    for (const Case& c : cases) {
        messageLog().clear();
        input().mouseButton(native(top), MouseButton::Left, true, c.x, c.y, 0);
        input().mouseButton(native(top), MouseButton::Left, false, c.x, c.y, 0);
        pump();
        const Logged* down = last(WM_LBUTTONDOWN);
        ASSERT_TRUE(down) << c.name;
        EXPECT_EQ(down->hwnd, c.expected) << c.name;
        EXPECT_EQ(GET_X_LPARAM(down->lParam), c.cx) << c.name;
        EXPECT_EQ(GET_Y_LPARAM(down->lParam), c.cy) << c.name;
        // The event came with no modifiers, so the flag for the pressed button has to be added on
        // the way.
        EXPECT_TRUE(down->wParam & MK_LBUTTON) << c.name;
        ASSERT_TRUE(last(WM_LBUTTONUP)) << c.name;
        EXPECT_EQ(last(WM_LBUTTONUP)->hwnd, c.expected) << c.name;
    }
}

TEST_F(InputTest, InputWaitsInTheQueueUntilTheLoopTakesIt) {
    HWND w = popup(0, 0, 50, 50);
    // Takes care of what creation left behind, so the two events below are the first messages
    // found.
    pump();
    messageLog().clear();
    input().mouseMove(native(w), 1, 1, 0);
    input().key(native(w), VK_RETURN, true, 0);
    EXPECT_TRUE(messageLog().empty());
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_MOUSEMOVE);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    // GetMessageA just hands the messages over; without DispatchMessageA the window procedure sees
    // neither.
    EXPECT_EQ(count(w, WM_MOUSEMOVE) + count(w, WM_KEYDOWN), 0);  // nothing dispatched yet
}

TEST_F(InputTest, GetMessageEndsOnQuitAndWhenTheHeadlessDisplayCanGiveNothing) {
    HWND w = popup(0, 0, 50, 50);
    MSG msg;
    PostQuitMessage(3);
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    // The quit was used up by the call before, so this one finds an empty queue. WM_NULL tells
    // this false return from the one for WM_QUIT.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));  // idle: returns instead of waiting forever
    EXPECT_EQ(msg.message, WM_NULL);
    // Nothing is dispatched in this test, so the WM_PAINT was delivered from inside GetMessageA.
    EXPECT_EQ(count(w, WM_PAINT), 1);  // but it painted first
    EXPECT_FALSE(GetMessageA(nullptr, nullptr, 0, 0));
    EXPECT_FALSE(PeekMessageA(nullptr, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(InputTest, PeekWithoutRemovingLeavesTheMessage) {
    HWND w = popup(0, 0, 50, 50);
    pump();
    PostMessageA(w, WM_USER, 1, 2);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER);
    // The first peek left the message and the second took it, so a third finds nothing.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(InputTest, PostedMessagesOfDestroyedWindowsAreDropped) {
    HWND w = popup(0, 0, 50, 50);
    PostMessageA(w, WM_USER, 0, 0);
    DestroyWindow(w);
    MSG msg;
    // Destroying the window also discards what was already queued for it, so no stale handle
    // reaches the loop.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(InputTest, CaptureTakesThePointerWhereverItIs) {
    HWND top = popup(0, 0, 200, 200);
    HWND a = child(top, 10, 10, 20, 20);
    HWND b = child(top, 100, 100, 20, 20);
    EXPECT_EQ(SetCapture(a), nullptr);
    EXPECT_EQ(GetCapture(), a);
    input().mouseMove(native(top), 150, 5, 0);
    // The point lies inside b, yet the release must go to a, which holds the capture.
    input().mouseButton(native(top), MouseButton::Left, false, 105, 105, 0);
    pump();
    EXPECT_EQ(last(WM_MOUSEMOVE)->hwnd, a);
    // 150 - 10 = 140 and 5 - 10 = -5: under capture a position may fall outside the window, so it
    // has to be read as signed.
    EXPECT_EQ(GET_X_LPARAM(last(WM_MOUSEMOVE)->lParam), 140);
    EXPECT_EQ(GET_Y_LPARAM(last(WM_MOUSEMOVE)->lParam), -5);
    EXPECT_EQ(last(WM_LBUTTONUP)->hwnd, a);
    // The return value names the previous holder, which also shows that the button release did not
    // end the capture. The loser is told, with the new holder in lParam.
    EXPECT_EQ(SetCapture(b), a);
    ASSERT_TRUE(last(WM_CAPTURECHANGED));
    EXPECT_EQ(last(WM_CAPTURECHANGED)->hwnd, a);
    EXPECT_EQ(last(WM_CAPTURECHANGED)->lParam, reinterpret_cast<LPARAM>(b));
    ReleaseCapture();
    EXPECT_EQ(last(WM_CAPTURECHANGED)->hwnd, b);
    EXPECT_EQ(GetCapture(), nullptr);
    // With the capture gone, hit testing decides again, and no child covers 150, 5.
    input().mouseMove(native(top), 150, 5, 0);
    pump();
    EXPECT_EQ(last(WM_MOUSEMOVE)->hwnd, top);
}

TEST_F(InputTest, FocusMovesWithItsMessages) {
    HWND top = popup(0, 0, 200, 200);
    HWND a = child(top, 0, 0, 10, 10);
    HWND b = child(top, 20, 0, 10, 10);
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(count(a, WM_SETFOCUS), 1);
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(count(a, WM_KILLFOCUS), 1);
    // Each message names the other side: WM_KILLFOCUS the window gaining the focus, WM_SETFOCUS
    // the one losing it.
    EXPECT_EQ(last(WM_KILLFOCUS)->wParam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(last(WM_SETFOCUS)->hwnd, b);
    EXPECT_EQ(last(WM_SETFOCUS)->wParam, reinterpret_cast<WPARAM>(a));
    DestroyWindow(b);
    // The focus does not pass to the parent when its holder is destroyed.
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(InputTest, KeysGoToTheFocusWithOurModifierFlags) {
    HWND top = popup(0, 0, 200, 200);
    HWND box = child(top, 0, 0, 10, 10);
    struct Case {
        const char* name;
        unsigned modifiers;
        LPARAM flags;
    } cases[] = {
        {"plain", 0, 0},
        {"shift", display::ModShift, KF_SHIFT_HELD},
        {"control", display::ModControl, KF_CONTROL_HELD},
        {"both", display::ModShift | display::ModControl, KF_SHIFT_HELD | KF_CONTROL_HELD},
    };
    SetFocus(box);
    for (const Case& c : cases) {
        messageLog().clear();
        // The event names the top level; the focus sends it on to box.
        input().key(native(top), VK_RETURN, true, c.modifiers);
        pump();
        const Logged* down = last(WM_KEYDOWN);
        ASSERT_TRUE(down) << c.name;
        EXPECT_EQ(down->hwnd, box) << c.name;
        EXPECT_EQ(down->wParam, 13u) << c.name;
        // The mask leaves out the other bits of lParam, which this test makes no claim about.
        EXPECT_EQ(down->lParam & (KF_SHIFT_HELD | KF_CONTROL_HELD), c.flags) << c.name;
    }
    SetFocus(nullptr);
    input().key(native(top), VK_ESCAPE, false, 0);
    pump();
    EXPECT_EQ(last(WM_KEYUP)->hwnd, top);  // no focus: the window itself
}

TEST_F(InputTest, TextArrivesAsOneCharacterPerCodePoint) {
    HWND top = popup(0, 0, 200, 200);
    SetFocus(top);
    // The byte FF is not valid UTF-8 and yields no character, while the text after it still
    // arrives. The literal is split because the b would otherwise be read as another hex digit of
    // the escape.
    input().text(native(top), "a中\xF0\x9F\x98\x80\xFF" "b");
    pump();
    std::vector<WPARAM> chars;
    for (auto& m : messageLog())
        if (m.message == WM_CHAR) chars.push_back(m.wParam);
    // 0x1F600 comes as one message, not as a surrogate pair.
    EXPECT_EQ(chars, (std::vector<WPARAM>{0x61, 0x4E2D, 0x1F600, 0x62}));
}

TEST_F(InputTest, TheCloseBoxSendsWmCloseWhichDestroysByDefault) {
    HWND top = make(nullptr, WS_CAPTION | WS_VISIBLE, 0, 0, 200, 200);
    HWND c = child(top, 0, 0, 10, 10);
    input().closeRequested(native(c));  // a child has no native window of its own
    input().closeRequested(native(top));
    pump();
    // One message, not two: the request through the child must not reach its parent.
    EXPECT_EQ(count(top, WM_CLOSE), 1);
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(InputTest, ADisabledTopLevelTakesNoInput) {
    HWND top = popup(0, 0, 200, 200);
    HWND modal = popup(300, 0, 100, 100);
    EnableWindow(top, FALSE);
    // Disabling may itself send messages to top, so they are cleared away before the check that it
    // gets none.
    pump();
    messageLog().clear();
    input().mouseButton(native(top), MouseButton::Left, true, 5, 5, 0);
    input().mouseMove(native(top), 6, 6, 0);
    input().key(native(top), VK_RETURN, true, 0);
    input().text(native(top), "x");
    input().closeRequested(native(top));
    input().mouseButton(native(modal), MouseButton::Left, true, 5, 5, 0);
    pump();
    EXPECT_TRUE(IsWindow(top));
    for (auto& m : messageLog()) EXPECT_NE(m.hwnd, top) << m.message;
    EXPECT_EQ(count(modal, WM_LBUTTONDOWN), 1);
    EnableWindow(top, TRUE);
    input().mouseButton(native(top), MouseButton::Left, true, 5, 5, 0);
    pump();
    // Exactly one press: what came while the window was disabled was dropped, not saved for later.
    EXPECT_EQ(count(top, WM_LBUTTONDOWN), 1);
}

TEST_F(InputTest, TheCaptionDragMovesTheWindowUntilTheRelease) {
    // The usual way to drag a window by its client area: give up the capture, then pretend the
    // press was on the caption. Returning 0 ends the handling there.
    HWND w = popup(100, 100, 50, 50, [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_LBUTTONDOWN) return std::nullopt;
        ReleaseCapture();
        SendMessageA(h, WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), 0);
        return 0;
    });
    auto place = [&] {
        RECT r;
        GetWindowRect(w, &r);
        return POINT{r.left, r.top};
    };
    // Pointer positions are client coordinates of the window where it is at each moment.
    input().mouseButton(native(w), MouseButton::Left, true, 10, 10, 0);
    pump();
    input().mouseMove(native(w), 30, 15, display::ModLeftButton);  // screen (130, 115)
    pump();
    // The press was at screen (110, 110), so the pointer has gone 20 right and 5 down, and the
    // window follows from 100, 100.
    EXPECT_EQ(place().x, 120);
    EXPECT_EQ(place().y, 105);
    EXPECT_EQ(screen().window(native(w))->spec.x, 120);
    // The window now stands at 120, 105, so client 10, 10 is the same screen point as before.
    // Comparing client positions instead would pull it back by 20.
    input().mouseMove(native(w), 10, 10, display::ModLeftButton);  // screen (130, 115): no further
    pump();
    EXPECT_EQ(place().x, 120);
    input().mouseButton(native(w), MouseButton::Left, false, 10, 10, 0);
    input().mouseMove(native(w), 40, 40, 0);
    pump();
    EXPECT_EQ(place().x, 120);
    EXPECT_EQ(place().y, 105);
    EXPECT_EQ(count(w, WM_LBUTTONUP), 0);  // the drag took the release
    // Just the move after the release; those during the drag did not reach the procedure.
    EXPECT_EQ(count(w, WM_MOUSEMOVE), 1);
}

TEST_F(InputTest, LeavingAWindowSendsWmMouseLeave) {
    HWND top = popup(0, 0, 200, 200);
    HWND c = child(top, 10, 10, 20, 20);
    input().mouseMove(native(top), 15, 15, 0);
    pump();
    EXPECT_EQ(count(c, WM_MOUSELEAVE), 0);
    // Moving from a child onto its parent counts as leaving the child, though the pointer is still
    // inside the top level.
    input().mouseMove(native(top), 100, 100, 0);
    pump();
    EXPECT_EQ(count(c, WM_MOUSELEAVE), 1);
    EXPECT_EQ(count(top, WM_MOUSELEAVE), 0);
    input().mouseLeave(native(top));
    pump();
    EXPECT_EQ(count(top, WM_MOUSELEAVE), 1);
    // The pointer is already gone, so a repeated leave must send nothing.
    input().mouseLeave(native(top));
    pump();
    EXPECT_EQ(count(top, WM_MOUSELEAVE), 1);
}

TEST_F(InputTest, TheWheelGoesUnderThePointerAndBubblesUp) {
    HWND top = popup(0, 0, 200, 200);
    HWND c = child(top, 10, 10, 20, 20);
    input().mouseWheel(native(top), -1, 15, 15);
    pump();
    ASSERT_TRUE(last(WM_MOUSEWHEEL));
    EXPECT_EQ(count(c, WM_MOUSEWHEEL), 1);
    EXPECT_EQ(count(top, WM_MOUSEWHEEL), 1);  // DefWindowProcA passed it on
    // One step is 120, and the cast restores the sign, since HIWORD alone gives 65416.
    EXPECT_EQ(short(HIWORD(last(WM_MOUSEWHEEL)->wParam)), -120);
}

TEST_F(InputTest, EventsForUnknownNativeWindowsAreDropped) {
    HWND top = popup(0, 0, 200, 200);
    pump();
    messageLog().clear();
    for (display::NativeId id : {display::NativeId(0), display::NativeId(9999)}) {
        input().mouseButton(id, MouseButton::Left, true, 1, 1, 0);
        input().key(id, VK_RETURN, true, 0);
        input().closeRequested(id);
        input().exposed(id);
    }
    pump();
    EXPECT_TRUE(messageLog().empty());
    EXPECT_TRUE(IsWindow(top));
}

TEST_F(InputTest, FocusLostAndRegainedByTheTopLevelRestoresTheFocusWindow) {
    HWND top = popup(0, 0, 200, 200);
    HWND box = child(top, 0, 0, 10, 10);
    SetFocus(box);
    input().focusChanged(native(top), false);
    pump();
    // The top level losing the focus clears it, but box is remembered and gets it back, not top.
    EXPECT_EQ(GetFocus(), nullptr);
    input().focusChanged(native(top), true);
    pump();
    EXPECT_EQ(GetFocus(), box);
}

TEST_F(InputTest, AMoveByTheWindowManagerUpdatesThePlace) {
    HWND top = make(nullptr, WS_CAPTION | WS_VISIBLE, 0, 0, 200, 200);
    input().moved(native(top), 40, 50);
    pump();
    RECT r;
    GetWindowRect(top, &r);
    // The reported place is the outer corner: no frame offset is added to 40, 50.
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(count(top, WM_MOVE), 2);  // creation and this move
}

}  // namespace
}  // namespace win32::testing
