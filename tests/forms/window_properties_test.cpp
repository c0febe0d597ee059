// The ten windows: titles, places, sizes, frames, colours, pictures and creation events.

#include <set>

#include "app/program_run.h"
#include "desk/overlay_setup.h"
#include "form_test_support.h"
#include "score/score_handlers.h"

namespace forms_test {
namespace {

// The expected properties of one window. The two bool fields say only whether a picture or an icon
// is present, not which one it is.
struct WindowRow {
    const char* name;
    const char* title;
    int x, y, width, height;
    runtime::Frame frame;
    runtime::Color background;
    bool backgroundPicture;
    bool icon;
    HandlerFunction onCreated;  // nullptr: none
};

using runtime::Frame;

// Two tests walk through this table, one for the properties and one for the control names, so a
// window without a row here is covered by neither.
const WindowRow windows[] = {
    {"ControlDesk", "后台", 50, 50, 1135, 410, Frame::FixedSingle, runtime::DefaultBackground, false, true,
     ControlDesk::onCreated},
    {"BanPickOverlay", "bp前台", 50, 0, 1440, 810, Frame::None, runtime::Green, true, false, BanPickOverlay::onCreated},
    {"CutsceneOverlay", "过场画面", 50, 0, 1440, 810, Frame::None, runtime::Green, true, false,
     CutsceneOverlay::onCreated},
    {"NameStripOverlay", "name", 50, 0, 1440, 810, Frame::None, runtime::Green, true, false, nullptr},
    {"ScorePanel", "比分面板", 50, 50, 568, 268, Frame::FixedSingle, runtime::DefaultBackground, false, false,
     ScorePanel::onCreated},
    {"ManualScoreWindow", "手动控制", 50, 50, 598, 312, Frame::FixedSingle, runtime::DefaultBackground, false, false,
     nullptr},
    {"SurvivorScoreOverlay", "游戏内比分求生者", 50, 50, 470, 240, Frame::FixedSingle, runtime::White, false, false,
     nullptr},
    {"HunterScoreOverlay", "游戏内比分监管者", 50, 50, 470, 240, Frame::FixedSingle, runtime::White, false, false,
     nullptr},
    {"CloseConfirmWindow", "确认关闭", 50, 50, 223, 138, Frame::FixedSingle, runtime::DefaultBackground, false, false,
     nullptr},
    {"CreditsWindow", "版权信息", 50, 50, 319, 117, Frame::FixedSingle, runtime::DefaultBackground, false, false,
     nullptr},
};

TEST(WindowProperties, EveryWindowIsStoredAsGiven) {
    for (const WindowRow& row : windows) {
        SCOPED_TRACE(row.name);
        const FormDesc& form = registeredForm(row.name);
        EXPECT_EQ(form.name, row.name);
        EXPECT_EQ(form.title, row.title);
        EXPECT_EQ(form.x, row.x);
        EXPECT_EQ(form.y, row.y);
        EXPECT_EQ(form.width, row.width);
        EXPECT_EQ(form.height, row.height);
        EXPECT_EQ(form.frame, row.frame);
        EXPECT_TRUE(form.background == row.background);
        // Compares presence with presence. That the overlays do not share one picture is checked
        // separately below.
        EXPECT_EQ(!form.backgroundPicture.empty(), row.backgroundPicture);
        EXPECT_EQ(!form.icon.empty(), row.icon);
        // Checked both ways: a window whose row has nullptr must have no creation handler at all,
        // so one bound by mistake fails too.
        if (row.onCreated)
            EXPECT_TRUE(binds(form.onCreated, row.onCreated));
        else
            EXPECT_FALSE(form.onCreated);
    }
}

// Compares the addresses of the picture data and not the bytes. Three pairs are needed because
// "not equal" does not carry over: a could differ from b, and b from c, while a and c are the
// same.
TEST(WindowProperties, OverlaysHaveThreeDifferentBackgroundPictures) {
    const auto a = registeredForm("BanPickOverlay").backgroundPicture;
    const auto b = registeredForm("CutsceneOverlay").backgroundPicture;
    const auto c = registeredForm("NameStripOverlay").backgroundPicture;
    EXPECT_NE(a.data(), b.data());
    EXPECT_NE(b.data(), c.data());
    EXPECT_NE(a.data(), c.data());
}

TEST(WindowProperties, NamesAreUniqueWithinEachWindow) {
    for (const WindowRow& row : windows) {
        const FormDesc& form = registeredForm(row.name);
        // The set starts empty for each window, so the same name may occur in two windows, as "ws"
        // does in both score windows. Within one window a lookup by name could reach only one of
        // two controls that shared it.
        std::set<std::string> seen;
        for (const ControlDesc& control : form.controls) {
            EXPECT_FALSE(control.name.empty()) << row.name;
            // insert gives false in its second part when the name is already in the set.
            EXPECT_TRUE(seen.insert(control.name).second) << row.name << ": " << control.name;
        }
    }
}

TEST(WindowProperties, RegisteringAgainChangesNothing) {
    forms::registerAllForms();
    // The address is kept across the second registration. If the form were replaced, pointers held
    // elsewhere would no longer lead to the registered one, and if its controls were added again,
    // the count would be 176 instead of 88.
    const FormDesc* desk = runtime::findForm("ControlDesk");
    ASSERT_NE(desk, nullptr);
    forms::registerAllForms();
    EXPECT_EQ(runtime::findForm("ControlDesk"), desk);
    EXPECT_EQ(desk->controls.size(), 88u);
}

}  // namespace
}  // namespace forms_test
