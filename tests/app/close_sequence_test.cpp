// Long random sequences of clicks, close requests, window-manager raises and focus
// changes. After every step: the desk and the overlays are there, at most one
// dialog is open, and either every window takes input or the one dialog does and
// stands on top. "确定" at the end still ends the run.

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>

#include "tests/app/window_order.h"

namespace desk_test {
namespace {

constexpr std::string_view Dialogs[] = {Confirm, Credits, Manual};
constexpr std::string_view Windows[] = {Desk,          BanPick,     Cutscene, NameStrip, Panel,
                                        SurvivorScore, HunterScore, Confirm,  Credits,   Manual};

struct Action {
    const char* name;
    std::function<void(std::string_view)> run;  // given a window to aim at
};

const std::vector<Action>& actions() {
    static const std::vector<Action> all = {
        {"click 一键关闭", [](std::string_view) { drive::click({Desk, "一键关闭"}); }},
        {"click 版权信息", [](std::string_view) { drive::click({Desk, "版权信息"}); }},
        {"click 打开比分面板", [](std::string_view) { drive::click({Desk, "打开比分面板"}); }},
        {"click 打开手动控制面板", [](std::string_view) { drive::click({Panel, "打开手动控制面板"}); }},
        {"click 取消", [](std::string_view) { drive::click({Confirm, "取消"}); }},
        {"click a manual button", [](std::string_view) { drive::click({Manual, "按钮1"}); }},
        {"click an empty spot", [](std::string_view w) { drive::clickWindow(w, 2, 2); }},
        {"close request", [](std::string_view w) { drive::closeByCloseBox(w); }},
        {"focus from outside", [](std::string_view w) { drive::focusFromOutside(w); }},
        // A window manager raises what the operator clicks and gives it the focus.
        {"raise and focus",
         [](std::string_view w) {
             display::headless().raiseWindow(drive::nativeWindow(w));
             drive::focusFromOutside(w);
         }},
    };
    return all;
}

class CloseSequence : public StartedProgram, public ::testing::WithParamInterface<unsigned> {
protected:
    // Empty when every rule holds.
    static std::string broken() {
        for (std::string_view form : {Desk, BanPick, Cutscene, NameStrip})
            if (!rt::isWindowLoaded(form)) return std::string(form) + " is gone";
        if (rt::runEnded()) return "the run ended";
        std::vector<std::string_view> open;
        for (std::string_view d : Dialogs)
            if (rt::isWindowLoaded(d)) open.push_back(d);
        if (open.size() > 1) return "two dialogs are open";
        const std::string_view dialog = open.empty() ? std::string_view{} : open.front();
        for (std::string_view form : Windows) {
            if (!rt::isWindowLoaded(form)) continue;
            const bool shouldTakeInput = dialog.empty() || form == dialog;
            if (enabled(form) != shouldTakeInput)
                return std::string(form) + (shouldTakeInput ? " takes no input" : " takes input under a dialog");
        }
        if (!dialog.empty() && topmostShown() != drive::nativeWindow(dialog))
            return std::string(dialog) + " is not on top";
        return {};
    }
};

TEST_P(CloseSequence, EveryWindowStaysReachable) {
    std::mt19937 random(GetParam());
    std::ostringstream trail;
    for (int step = 0; step < 400; ++step) {
        const Action& action = actions()[random() % actions().size()];
        const std::string_view target = Windows[random() % std::size(Windows)];
        trail << step << ": " << action.name << " (" << target << ")\n";
        action.run(target);
        const std::string fault = broken();
        ASSERT_TRUE(fault.empty()) << fault << " after\n" << trail.str();
    }
    for (std::string_view d : Dialogs)
        if (rt::isWindowLoaded(d)) drive::closeByCloseBox(d);
    drive::click({Desk, "一键关闭"});
    drive::click({Confirm, "确定"});
    EXPECT_TRUE(rt::runEnded());
    for (std::string_view form : Windows) EXPECT_FALSE(rt::isWindowLoaded(form)) << form;
}

INSTANTIATE_TEST_SUITE_P(Seeds, CloseSequence, ::testing::Values(1u, 7u, 42u, 2026u));

}  // namespace
}  // namespace desk_test
