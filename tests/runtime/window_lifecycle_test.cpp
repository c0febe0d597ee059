/*
 * Drives windows through their whole life: register a form, load it, read, write or click its
 * controls, then close or destroy it. Each test registers its own forms before loading them, since
 * loading goes by name, and the outcome is read back through runtime calls and window handles.
 * Handlers append to a shared log or bump a local counter, and the expected order of entries shows
 * how nested loads, clicks and destruction interleave. Clicks are either issued from the test body
 * or posted from a creation handler so that they wait for a modal loop.
 */
#include <string>
#include <vector>

#include "platform/win32/window.h"
#include "tests/runtime/runtime_fixture.h"

namespace runtime_test {
namespace {

using runtime::ControlKind;
using runtime::Modal;
namespace t = runtime::testing;

// Handlers capture the fixture and append to the log while runtime calls are still on the stack,
// so the sequence of entries is itself the result under test.
class WindowLifecycle : public RuntimeTest {
protected:
    // Holds entries in the order in which handlers ran; whole-vector comparisons also catch a
    // handler that ran twice or not at all.
    std::vector<std::string> log;
};

// The creation handler looks at the controls from inside the load. Its three entries must already
// be in the log when loadWindow returns, which shows that the handler ran synchronously and after
// the controls were made.
TEST_F(WindowLifecycle, CreationRunsBeforeLoadReturnsWithEveryControlInPlace) {
    auto f = form("LcCreated", 300, 200);
    f.controls.push_back(control(ControlKind::EditBox, "box", 10, 10, 80, 20));
    f.controls.push_back(control(ControlKind::TransparentLabel, "tl", 10, 40, 80, 20, "初始"));
    f.onCreated = [this](const runtime::Event& e) {
        // A creation event belongs to the window and not to a control, so its control part is
        // empty and the entry ends at the slash: "created LcCreated/".
        log.push_back("created " + std::string(e.window) + "/" + std::string(e.control));
        log.push_back(runtime::controlHandle({"LcCreated", "box"}) ? "box exists" : "no box");
        // Reads a label's non-ASCII text back through the runtime, so the stored caption has to
        // survive unchanged as well as be in place.
        log.push_back(runtime::readProperty({"LcCreated", "tl"}, runtime::Text));
    };
    runtime::registerForm(f);
    runtime::loadWindow("LcCreated", Modal::No);
    EXPECT_EQ(log, (std::vector<std::string>{"created LcCreated/", "box exists", "初始"}));
    EXPECT_TRUE(runtime::isWindowLoaded("LcCreated"));
}

// The form's size is the outer size. With a frame, 1135 x 410 leaves a client area of 1129 x 381,
// so the frame takes 6 across and 29 down; without one, 1440 x 810 is all client area.
TEST_F(WindowLifecycle, FramedClientIsOuterLessFrameAndFramelessIsWhole) {
    runtime::registerForm(form("LcFramed", 1135, 410));
    runtime::registerForm(form("LcFrameless", 1440, 810, runtime::Frame::None));
    runtime::loadWindow("LcFramed", Modal::No);
    runtime::loadWindow("LcFrameless", Modal::No);
    win32::RECT r;
    // A client rectangle starts at 0,0, so right and bottom can be read as width and height. The
    // ASSERT stops the test before an unfilled rectangle is compared.
    ASSERT_TRUE(win32::GetClientRect(runtime::windowHandle("LcFramed"), &r));
    EXPECT_EQ(r.right, 1129);
    EXPECT_EQ(r.bottom, 381);
    ASSERT_TRUE(win32::GetClientRect(runtime::windowHandle("LcFrameless"), &r));
    EXPECT_EQ(r.right, 1440);
    EXPECT_EQ(r.bottom, 810);
    auto style = win32::GetWindowLongA(runtime::windowHandle("LcFrameless"), win32::GWL_STYLE);
    EXPECT_TRUE(style & win32::WS_CLIPCHILDREN);
}

// A second load of an open window must not rebuild it. Three signs are checked: the creation count
// stays 1, the handle is the same, and the label still shows the "3" written at run time and not
// the form's "0".
TEST_F(WindowLifecycle, LoadingALoadedWindowKeepsItsStateAndRunsNoCreation) {
    int created = 0;
    auto f = form("LcTwice", 300, 200);
    f.controls.push_back(control(ControlKind::TransparentLabel, "score", 10, 10, 50, 20, "0"));
    f.onCreated = [&](const runtime::Event&) { ++created; };
    runtime::registerForm(f);
    runtime::loadWindow("LcTwice", Modal::No);
    // Makes the live text differ from the stored one; without this write a rebuilt window would
    // look the same as a kept one.
    runtime::writeProperty({"LcTwice", "score"}, runtime::Text, "3");
    auto handle = runtime::windowHandle("LcTwice");
    runtime::loadWindow("LcTwice", Modal::No);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(runtime::windowHandle("LcTwice"), handle);
    EXPECT_EQ(runtime::readProperty({"LcTwice", "score"}, runtime::Text), "3");
}

// Counterpart of the repeated load: after a destroy, the next load starts from the registered form
// again. Creation runs a second time and the label is back at "0", so the "3" written to the first
// window is not carried over.
TEST_F(WindowLifecycle, DestroyedWindowLoadsAfreshWithCreationAgain) {
    int created = 0;
    auto f = form("LcAgain", 300, 200);
    f.controls.push_back(control(ControlKind::TransparentLabel, "score", 10, 10, 50, 20, "0"));
    f.onCreated = [&](const runtime::Event&) { ++created; };
    runtime::registerForm(f);
    runtime::loadWindow("LcAgain", Modal::No);
    runtime::writeProperty({"LcAgain", "score"}, runtime::Text, "3");
    // The old handle is kept because the name can't lead to it after the destroy; it shows that
    // the native window went away and not merely the runtime's record of it.
    auto old = runtime::windowHandle("LcAgain");
    runtime::destroyWindow("LcAgain");
    EXPECT_FALSE(runtime::isWindowLoaded("LcAgain"));
    EXPECT_FALSE(win32::IsWindow(old));
    runtime::loadWindow("LcAgain", Modal::No);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(runtime::readProperty({"LcAgain", "score"}, runtime::Text), "0");
}

// An unloaded window has no live state to change, and writes are not saved for later. Reads give
// the empty value of the property's type: "" for text, false for visibility, no bytes for a
// picture.
TEST_F(WindowLifecycle, WritesToAWindowNotLoadedChangeNothingAndReadsAreEmpty) {
    auto f = form("LcGone", 300, 200);
    f.controls.push_back(control(ControlKind::EditBox, "box", 10, 10, 80, 20, "kept"));
    runtime::registerForm(f);
    runtime::writeProperty({"LcGone", "box"}, runtime::Text, "x");
    runtime::writeProperty({"LcGone", "box"}, runtime::Visible, false);
    runtime::writeProperty({"LcGone", "box"}, runtime::Picture, runtime::PictureBytes{1, 2, 3});
    EXPECT_EQ(runtime::readProperty({"LcGone", "box"}, runtime::Text), "");
    EXPECT_FALSE(runtime::readProperty({"LcGone", "box"}, runtime::Visible));
    EXPECT_TRUE(runtime::readProperty({"LcGone", "box"}, runtime::Picture).empty());
    EXPECT_EQ(runtime::controlHandle({"LcGone", "box"}), nullptr);
    // Loading after the ignored writes shows "kept", the text from the form, so the earlier "x"
    // altered neither the registered form nor a pending value.
    runtime::loadWindow("LcGone", Modal::No);
    EXPECT_EQ(runtime::readProperty({"LcGone", "box"}, runtime::Text), "kept");
    // Missing controls and unknown forms are just as harmless.
    runtime::writeProperty({"LcGone", "nothing"}, runtime::Text, "x");
    // From here on the calls name an unknown form or a missing control, apart from
    // selectMatchingEntry, which gets a real edit box that has no list of entries. Reaching the
    // end without a crash is most of the check.
    runtime::loadWindow("NoSuchForm", Modal::No);
    runtime::destroyWindow("NoSuchForm");
    runtime::selectMatchingEntry({"LcGone", "box"}, "a");
    runtime::setStackingOrder({"LcGone", "nothing"}, 2);
    t::click({"NoSuchForm", "x"});
    t::typeText({"LcGone", "nothing"}, "x");
    EXPECT_EQ(t::pixel("NoSuchForm", 0, 0), 0xFFFFFFFFu);
}

// Only the start window carries the run. Closing LcPanel removes that window alone, while closing
// LcDesk takes the still open LcOverlay with it and ends the run.
TEST_F(WindowLifecycle, CloseBoxOfTheStartWindowDestroysEveryWindowAndEndsTheRun) {
    int endRoutine = 0;
    // The routine refers to a local counter, so the run has to end before this test returns; the
    // explicit end calls at the bottom see to that.
    runtime::setEndOfRunRoutine([&] { ++endRoutine; });
    auto desk = form("LcDesk", 400, 300);
    // The other two windows are opened from the start window's creation handler, so their forms
    // must be registered before loadStartWindow, though their order relative to the desk's form
    // doesn't matter.
    desk.onCreated = [](const runtime::Event&) {
        runtime::loadWindow("LcOverlay", Modal::No);
        runtime::loadWindow("LcPanel", Modal::No);
    };
    runtime::registerForm(desk);
    runtime::registerForm(form("LcOverlay", 200, 100, runtime::Frame::None));
    runtime::registerForm(form("LcPanel", 200, 100));
    runtime::loadStartWindow("LcDesk");
    ASSERT_TRUE(runtime::isWindowLoaded("LcOverlay"));
    t::closeByCloseBox("LcPanel");
    EXPECT_FALSE(runtime::isWindowLoaded("LcPanel"));
    EXPECT_FALSE(runtime::runEnded());
    t::closeByCloseBox("LcDesk");
    EXPECT_FALSE(runtime::isWindowLoaded("LcDesk"));
    EXPECT_FALSE(runtime::isWindowLoaded("LcOverlay"));
    EXPECT_TRUE(runtime::runEnded());
    runtime::runMessageLoop();  // returns at once: the run is over
    // Ending a run that is already over must be harmless. Two further calls still leave the count
    // at 1, so the end routine runs once per run and not once per request.
    runtime::endRunForTests();
    runtime::endRunForTests();
    EXPECT_EQ(endRoutine, 1);
}

// A close request destroys a framed window, runs the window's close handler instead
// when it has one, and leaves a frameless window alone.
TEST_F(WindowLifecycle, CloseRequestsByKindOfWindow) {
    // One row for each pairing of frame and handler. The stays column is false only for the framed
    // window without a handler, the one case where the request itself destroys the window.
    const struct {
        const char* name;
        runtime::Frame frame;
        bool handler;
        bool stays;
    } cases[] = {
        {"LcFramedPlain", runtime::Frame::FixedSingle, false, false},
        {"LcFramedAsking", runtime::Frame::FixedSingle, true, true},
        {"LcFramelessPlain", runtime::Frame::None, false, true},
        {"LcFramelessAsking", runtime::Frame::None, true, true},
    };
    // The case windows are opened beside a start window that stays loaded, so closing and
    // destroying them must leave the run going, as the last check confirms.
    runtime::registerForm(form("LcKeepRunning", 100, 100));
    runtime::loadStartWindow("LcKeepRunning");
    for (const auto& c : cases) {
        int asked = 0;
        auto f = form(c.name, 200, 100, c.frame);
        // The comparison adds 1 only when the event names this very window, so an event carrying
        // another window's name would leave the count at 0 and fail the row.
        if (c.handler) f.onCloseRequested = [&](const runtime::Event& e) { asked += e.window == c.name; };
        runtime::registerForm(f);
        runtime::loadWindow(c.name, Modal::No);
        t::closeByCloseBox(c.name);
        EXPECT_EQ(runtime::isWindowLoaded(c.name), c.stays) << c.name;
        // The condition groups as (handler and fixed frame) ? 1 : 0. LcFramelessAsking therefore
        // expects 0: a frameless window's handler is not even asked.
        EXPECT_EQ(asked, c.handler && c.frame == runtime::Frame::FixedSingle ? 1 : 0) << c.name;
        // Clears away the windows that stayed open before asked, which the handler holds by
        // reference, goes out of scope. For LcFramedPlain it is a destroy of a window already
        // gone.
        runtime::destroyWindow(c.name);
    }
    EXPECT_FALSE(runtime::runEnded());
}

// The close handler of a start window may open a modal window that ends the run
// from inside it, while the close request is still being handled.
TEST_F(WindowLifecycle, CloseHandlerOpensADialogThatMayEndTheRun) {
    // Headless, the modal load returns while LcAsk is still open, so the close handler finishes
    // and logs its line before the test clicks "yes". The dialog goes on blocking the desk after
    // that.
    auto desk = form("LcAskingDesk", 300, 200);
    desk.onCloseRequested = [this](const runtime::Event&) {
        runtime::loadWindow("LcAsk", Modal::Yes);
        log.push_back("close handler continues");
    };
    auto ask = form("LcAsk", 200, 120);
    ask.controls.push_back(control(ControlKind::Button, "yes", 10, 10, 80, 30, "yes"));
    // Destroys the dialog from its own button's click, then the start window, and it is this
    // second destroy that ends the run. The desk's close handler isn't consulted, since
    // destroyWindow is not a close request.
    ask.controls.back().onClick = [](const runtime::Event&) {
        runtime::destroyWindow("LcAsk");
        runtime::destroyWindow("LcAskingDesk");
    };
    runtime::registerForm(desk);
    runtime::registerForm(ask);
    runtime::loadStartWindow("LcAskingDesk");
    t::closeByCloseBox("LcAskingDesk");
    ASSERT_TRUE(runtime::isWindowLoaded("LcAsk"));
    EXPECT_FALSE(win32::IsWindowEnabled(runtime::windowHandle("LcAskingDesk")));
    // Had this request got through, the close handler would have run again and logged a second
    // "close handler continues"; the single entry expected at the end rules that out.
    t::closeByCloseBox("LcAskingDesk");  // blocked: no second dialog, no end
    EXPECT_TRUE(runtime::isWindowLoaded("LcAskingDesk"));
    t::click({"LcAsk", "yes"});
    EXPECT_FALSE(runtime::isWindowLoaded("LcAskingDesk"));
    EXPECT_TRUE(runtime::runEnded());
    EXPECT_EQ(log, (std::vector<std::string>{"close handler continues"}));
}

// Checks where the modal load sits in the call order. "load returned" must come after "ok in
// LcModal", so the opener's click handler stays suspended inside loadWindow until the modal window
// is destroyed.
TEST_F(WindowLifecycle, ModalWindowNestsItsEventsAndBlocksOtherWindows) {
    auto opener = form("LcOpener", 300, 200);
    opener.controls.push_back(control(ControlKind::Button, "open", 10, 10, 80, 30, "open"));
    opener.controls.back().onClick = [this](const runtime::Event&) {
        log.push_back("opening");
        runtime::loadWindow("LcModal", Modal::Yes);
        log.push_back("load returned");
    };
    auto modal = form("LcModal", 200, 120);
    modal.controls.push_back(control(ControlKind::Button, "ok", 10, 10, 80, 30, "ok"));
    modal.controls.back().onClick = [this](const runtime::Event& e) {
        log.push_back("ok in " + std::string(e.window));
        runtime::destroyWindow("LcModal");
    };
    // The operator's click waits in the queue when the modal loop starts.
    modal.onCreated = [this](const runtime::Event&) {
        log.push_back("modal created");
        // Records the opener's state at creation time: other windows are already disabled before
        // the modal loop handles its first message.
        log.push_back(win32::IsWindowEnabled(runtime::windowHandle("LcOpener")) ? "opener enabled"
                                                                                : "opener disabled");
        win32::HWND ok = runtime::controlHandle({"LcModal", "ok"});
        // Posted and not sent, so that the click is only queued here. A sent message would run the
        // button's handler inside the creation handler, before the loop under test had started.
        // The point 5,5 is relative to the button and lies within its 80 x 30.
        win32::PostMessageA(ok, win32::WM_LBUTTONDOWN, 0, win32::MAKELPARAM(5, 5));
        win32::PostMessageA(ok, win32::WM_LBUTTONUP, 0, win32::MAKELPARAM(5, 5));
    };
    runtime::registerForm(opener);
    runtime::registerForm(modal);
    runtime::loadWindow("LcOpener", Modal::No);
    t::click({"LcOpener", "open"});
    EXPECT_EQ(log, (std::vector<std::string>{"opening", "modal created", "opener disabled", "ok in LcModal",
                                             "load returned"}));
    // Destroying the modal window has to enable the opener again, or it would stay dead to input.
    EXPECT_TRUE(win32::IsWindowEnabled(runtime::windowHandle("LcOpener")));
}

// The blocked click is dropped and not kept for later: the count is 0 while the modal window is
// open and exactly 1 after it closes and the button is clicked once more.
TEST_F(WindowLifecycle, WhileModalIsOpenOtherWindowsTakeNoClicks) {
    int clicks = 0;
    auto other = form("LcOther", 300, 200);
    other.controls.push_back(control(ControlKind::Button, "b", 10, 10, 80, 30, "b"));
    other.controls.back().onClick = [&](const runtime::Event&) { ++clicks; };
    runtime::registerForm(other);
    runtime::registerForm(form("LcBlocking", 200, 100));
    runtime::loadWindow("LcOther", Modal::No);
    runtime::loadWindow("LcBlocking", Modal::Yes);  // headless: returns with the window still open
    ASSERT_TRUE(runtime::isWindowLoaded("LcBlocking"));
    t::click({"LcOther", "b"});
    EXPECT_EQ(clicks, 0);
    // The block covers close requests as well as clicks, so this framed window, which would
    // otherwise be destroyed, stays.
    t::closeByCloseBox("LcOther");
    EXPECT_TRUE(runtime::isWindowLoaded("LcOther"));
    t::closeByCloseBox("LcBlocking");
    EXPECT_FALSE(runtime::isWindowLoaded("LcBlocking"));
    t::click({"LcOther", "b"});
    EXPECT_EQ(clicks, 1);
}

// The close confirmation's pattern: a modal window's button destroys itself and
// the window whose click opened it, while that click is still on the stack.
TEST_F(WindowLifecycle, HandlerDestroysItsOwnWindowAndItsOpener) {
    // Here the start window is destroyed from within a click handler nested in its own button's
    // click. Both handlers must still run to their end, the inner one first, which gives the order
    // of the two log entries.
    auto desk = form("LcDeskWindow", 300, 200);
    desk.controls.push_back(control(ControlKind::Button, "close", 10, 10, 80, 30, "close"));
    desk.controls.back().onClick = [this](const runtime::Event& e) {
        runtime::loadWindow("LcConfirm", Modal::Yes);
        // Runs after the window that owns the clicked button is gone, yet still reads the event,
        // so the event's texts must outlive the window and control they name.
        log.push_back("opener continues for " + std::string(e.control));
    };
    auto confirm = form("LcConfirm", 200, 120);
    confirm.controls.push_back(control(ControlKind::Button, "yes", 10, 10, 80, 30, "yes"));
    confirm.controls.back().onClick = [this](const runtime::Event& e) {
        runtime::destroyWindow("LcConfirm");
        runtime::destroyWindow("LcDeskWindow");
        // Logged after both destroys on purpose: it reads the window and control names once
        // neither exists any more.
        log.push_back("confirmed in " + std::string(e.window) + "/" + std::string(e.control));
    };
    confirm.onCreated = [](const runtime::Event&) {
        win32::HWND yes = runtime::controlHandle({"LcConfirm", "yes"});
        win32::PostMessageA(yes, win32::WM_LBUTTONDOWN, 0, win32::MAKELPARAM(5, 5));
        win32::PostMessageA(yes, win32::WM_LBUTTONUP, 0, win32::MAKELPARAM(5, 5));
    };
    runtime::registerForm(desk);
    runtime::registerForm(confirm);
    runtime::loadStartWindow("LcDeskWindow");
    t::click({"LcDeskWindow", "close"});
    EXPECT_EQ(log, (std::vector<std::string>{"confirmed in LcConfirm/yes", "opener continues for close"}));
    EXPECT_FALSE(runtime::isWindowLoaded("LcDeskWindow"));
    EXPECT_FALSE(runtime::isWindowLoaded("LcConfirm"));
    EXPECT_TRUE(runtime::runEnded());
}

// Controls stack in the order they were added, the first lowest. Sending c to the bottom turns a,
// b, c into c, a, b, counted from the bottom up.
TEST_F(WindowLifecycle, StackingOrderTwoPutsAControlBeneathItsSiblings) {
    auto f = form("LcStack", 300, 200, runtime::Frame::None);
    f.controls.push_back(control(ControlKind::PictureBox, "a", 0, 0, 50, 50));
    f.controls.push_back(control(ControlKind::PictureBox, "b", 20, 0, 50, 50));
    f.controls.push_back(control(ControlKind::PictureBox, "c", 40, 0, 50, 50));
    runtime::registerForm(f);
    runtime::loadWindow("LcStack", Modal::No);
    win32::HWND top = runtime::windowHandle("LcStack");
    runtime::setStackingOrder({"LcStack", "c"}, 2);
    // Passing nullptr asks for the child above nothing, which is the lowest one.
    EXPECT_EQ(win32::GetWindowChildAbove(top, nullptr), runtime::controlHandle({"LcStack", "c"}));
    runtime::setStackingOrder({"LcStack", "a"}, 7);  // other values leave it
    // If the value 7 had moved a to the top or the bottom, the child directly above c would no
    // longer be a, so this one comparison catches both.
    EXPECT_EQ(win32::GetWindowChildAbove(top, runtime::controlHandle({"LcStack", "c"})),
              runtime::controlHandle({"LcStack", "a"}));
}

// Starts the two controls in opposite states and flips both, so neither a constant answer nor a
// write that is ignored can pass. It covers a picture box and a transparent label.
TEST_F(WindowLifecycle, VisibilityReadsBackAsWritten) {
    auto f = form("LcVisible", 300, 200);
    f.controls.push_back(control(ControlKind::PictureBox, "pic", 0, 0, 50, 50));
    f.controls.back().visible = false;
    f.controls.push_back(control(ControlKind::TransparentLabel, "tl", 0, 60, 50, 20, "x"));
    runtime::registerForm(f);
    runtime::loadWindow("LcVisible", Modal::No);
    EXPECT_FALSE(runtime::readProperty({"LcVisible", "pic"}, runtime::Visible));
    EXPECT_TRUE(runtime::readProperty({"LcVisible", "tl"}, runtime::Visible));
    runtime::writeProperty({"LcVisible", "pic"}, runtime::Visible, true);
    runtime::writeProperty({"LcVisible", "tl"}, runtime::Visible, false);
    EXPECT_TRUE(runtime::readProperty({"LcVisible", "pic"}, runtime::Visible));
    // Asks the native window too, so the property can't merely echo a remembered value.
    EXPECT_TRUE(win32::IsWindowVisible(runtime::controlHandle({"LcVisible", "pic"})));
    EXPECT_FALSE(runtime::readProperty({"LcVisible", "tl"}, runtime::Visible));
}

}  // namespace
}  // namespace runtime_test
