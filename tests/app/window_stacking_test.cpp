// Where the windows stand and which window takes input: the desk above the overlays
// after start-up, dialogs above the window that opened them, close requests that
// must not end the broadcast.

#include <algorithm>
#include <functional>

#include "tests/app/window_order.h"

namespace desk_test {
namespace {

// Bottom first; -1 when the window is not on the screen.
int stackIndex(std::string_view form) {
    const auto& order = display::headless().stackingOrder();
    auto it = std::find(order.begin(), order.end(), drive::nativeWindow(form));
    return it == order.end() || *it == 0 ? -1 : int(it - order.begin());
}

const display::HeadlessBackend::Window* shown(std::string_view form) {
    return display::headless().window(drive::nativeWindow(form));
}

void openPanel() {
    drive::click({Desk, "打开比分面板"});
    ASSERT_TRUE(rt::isWindowLoaded(Panel));
}

using WindowStacking = StartedProgram;

TEST_F(WindowStacking, AfterStartUpTheDeskStandsAboveTheOverlays) {
    ASSERT_GE(stackIndex(Desk), 0);
    for (std::string_view overlay : {BanPick, Cutscene, NameStrip})
        EXPECT_GT(stackIndex(Desk), stackIndex(overlay)) << overlay;
    EXPECT_EQ(topmostShown(), drive::nativeWindow(Desk));
}

// Each dialog belongs to the window whose event opened it; windows of their own belong to none.
TEST_F(WindowStacking, DialogsBelongToTheWindowThatOpenedThem) {
    const struct {
        const char* how;
        std::function<void()> open;
        std::string_view dialog;
        std::string_view opener;
    } cases[] = {
        {"版权信息", [] { click("版权信息"); }, Credits, Desk},
        {"一键关闭", [] { click("一键关闭"); }, Confirm, Desk},
        {"the desk's close box", [] { drive::closeByCloseBox(Desk); }, Confirm, Desk},
        {"打开手动控制面板",
         [] {
             openPanel();
             drive::click({Panel, "打开手动控制面板"});
         },
         Manual, Panel},
    };
    for (const auto& c : cases) {
        c.open();
        ASSERT_TRUE(rt::isWindowLoaded(c.dialog)) << c.how;
        EXPECT_EQ(shown(c.dialog)->spec.transientFor, drive::nativeWindow(c.opener)) << c.how;
        EXPECT_EQ(topmostShown(), drive::nativeWindow(c.dialog)) << c.how;
        EXPECT_FALSE(enabled(c.opener)) << c.how;
        drive::closeByCloseBox(c.dialog);
        EXPECT_FALSE(rt::isWindowLoaded(c.dialog)) << c.how;
        EXPECT_TRUE(enabled(c.opener)) << c.how;
    }
    for (std::string_view own : {Desk, BanPick, Cutscene, NameStrip, Panel, SurvivorScore, HunterScore})
        EXPECT_EQ(shown(own)->spec.transientFor, 0u) << own;
}

// The panel opens above the desk, and above the two score windows that its creation loads.
TEST_F(WindowStacking, TheScorePanelOpensAboveEveryWindow) {
    openPanel();
    EXPECT_EQ(topmostShown(), drive::nativeWindow(Panel));
    for (std::string_view other : {Desk, BanPick, SurvivorScore, HunterScore})
        EXPECT_GT(stackIndex(Panel), stackIndex(other)) << other;
    // A second click brings the loaded panel back to the top.
    display::headless().raiseWindow(drive::nativeWindow(BanPick));
    click("打开比分面板");
    EXPECT_EQ(topmostShown(), drive::nativeWindow(Panel));
}

// A window manager may raise a blocked window above the dialog (a click on its
// frame). Whatever input then reaches the blocked window brings the dialog back on
// top, and the dialog takes the next click.
TEST_F(WindowStacking, InputForABlockedWindowBringsTheDialogToTheFront) {
    const struct {
        const char* what;
        std::string_view blocked;
        std::function<void()> input;
    } inputs[] = {
        {"a click on an empty spot of the desk", Desk, [] { drive::clickWindow(Desk, 2, 2); }},
        {"a click on a desk button", Desk, [] { click("打开比分面板"); }},
        {"the focus given to the desk", Desk, [] { drive::focusFromOutside(Desk); }},
        {"the desk's close box", Desk, [] { drive::closeByCloseBox(Desk); }},
        {"a click on bp前台", BanPick, [] { drive::clickWindow(BanPick, 720, 400); }},
        {"a close request for 过场画面", Cutscene, [] { drive::closeByCloseBox(Cutscene); }},
    };
    for (std::string_view dialog : {Credits, Confirm}) {
        for (const auto& in : inputs) {
            click(dialog == Credits ? "版权信息" : "一键关闭");
            ASSERT_TRUE(rt::isWindowLoaded(dialog)) << in.what;
            display::headless().raiseWindow(drive::nativeWindow(in.blocked));
            in.input();
            EXPECT_EQ(topmostShown(), drive::nativeWindow(dialog)) << dialog << ": " << in.what;
            EXPECT_FALSE(rt::isWindowLoaded(Panel)) << dialog << ": " << in.what;
            EXPECT_TRUE(rt::isWindowLoaded(in.blocked)) << dialog << ": " << in.what;
            EXPECT_FALSE(rt::isWindowLoaded(dialog == Credits ? Confirm : Credits)) << in.what;
            if (dialog == Confirm)
                drive::click({Confirm, "取消"});
            else
                drive::closeByCloseBox(Credits);
            EXPECT_FALSE(rt::isWindowLoaded(dialog)) << dialog << ": " << in.what;
            EXPECT_TRUE(enabled(Desk)) << dialog << ": " << in.what;
        }
    }
    EXPECT_FALSE(rt::runEnded());
}

// Without a window manager raising the desk itself (a click on 打开比分面板 after
// the dialog) puts the dialog back above it too.
TEST_F(WindowStacking, RaisingTheOpenerRaisesItsDialogAboveIt) {
    click("一键关闭");
    win32::SetWindowPos(rt::windowHandle(Desk), win32::HWND_TOP, 0, 0, 0, 0, win32::SWP_NOMOVE | win32::SWP_NOSIZE);
    EXPECT_GT(stackIndex(Confirm), stackIndex(Desk));
    EXPECT_EQ(topmostShown(), drive::nativeWindow(Confirm));
    drive::click({Confirm, "取消"});
}

TEST_F(WindowStacking, TheDesksCloseBoxAsksFirst) {
    const struct {
        const char* answer;
        std::function<void()> give;
        bool ends;
    } answers[] = {
        {"取消", [] { drive::click({Confirm, "取消"}); }, false},
        {"the confirmation's close box", [] { drive::closeByCloseBox(Confirm); }, false},
        {"确定", [] { drive::click({Confirm, "确定"}); }, true},
    };
    for (const auto& a : answers) {
        drive::closeByCloseBox(Desk);
        ASSERT_TRUE(rt::isWindowLoaded(Confirm)) << a.answer;
        for (std::string_view form : {Desk, BanPick, Cutscene, NameStrip})
            EXPECT_TRUE(rt::isWindowLoaded(form)) << a.answer << ": " << form;
        EXPECT_FALSE(rt::runEnded()) << a.answer;
        a.give();
        EXPECT_FALSE(rt::isWindowLoaded(Confirm)) << a.answer;
        EXPECT_EQ(rt::runEnded(), a.ends) << a.answer;
        EXPECT_EQ(rt::isWindowLoaded(Desk), !a.ends) << a.answer;
        if (!a.ends) {
            EXPECT_TRUE(enabled(Desk)) << a.answer;
            typeAndEnter("ms1", a.answer);
            EXPECT_TRUE(text(BanPick, "sn1").ends_with(a.answer)) << text(BanPick, "sn1");
        }
    }
}

TEST_F(WindowStacking, OverlaysIgnoreCloseRequests) {
    for (std::string_view overlay : {BanPick, Cutscene, NameStrip}) {
        const display::NativeId before = drive::nativeWindow(overlay);
        for (int request = 0; request < 3; ++request) drive::closeByCloseBox(overlay);
        ASSERT_TRUE(rt::isWindowLoaded(overlay)) << overlay;
        EXPECT_EQ(drive::nativeWindow(overlay), before) << overlay;
        ASSERT_NE(shown(overlay), nullptr) << overlay;
        EXPECT_TRUE(shown(overlay)->visible) << overlay;
        EXPECT_EQ(shown(overlay)->spec.clientWidth, 1440) << overlay;
        EXPECT_EQ(shown(overlay)->spec.clientHeight, 810) << overlay;
        EXPECT_FALSE(rt::isWindowLoaded(Confirm)) << overlay;
    }
    EXPECT_FALSE(rt::runEnded());
    typeAndEnter("ms1", "on air");
    EXPECT_EQ(text(BanPick, "sn1"), "on air");
    EXPECT_EQ(text(NameStrip, "sn1"), "on air");
}

// The score windows have close boxes of their own: closing them is the operator's choice.
TEST_F(WindowStacking, FramedWindowsOfTheirOwnCloseByTheirCloseBox) {
    openPanel();
    for (std::string_view form : {SurvivorScore, HunterScore, Panel}) {
        drive::closeByCloseBox(form);
        EXPECT_FALSE(rt::isWindowLoaded(form)) << form;
    }
    EXPECT_TRUE(rt::isWindowLoaded(Desk));
    EXPECT_TRUE(enabled(Desk));
}

}  // namespace
}  // namespace desk_test
