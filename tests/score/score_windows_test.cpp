// The score windows just after the panel loaded them: stored captions, and in pixels
// the red small score, black figures and captions, an empty logo and name on white.

#include "platform/win32/types.h"
#include "score_test_support.h"

namespace score_test {
namespace {

struct Ink {
    int red = 0;      // clearly red
    int dark = 0;     // near black
    int nonWhite = 0;
};

Ink inkIn(std::string_view window, int x, int y, int width, int height) {
    Ink ink;
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i) {
            const win32::COLORREF c = drive::pixel(window, i, j);
            const int r = win32::GetRValue(c), g = win32::GetGValue(c), b = win32::GetBValue(c);
            ink.red += r > 180 && g < 90 && b < 90;
            ink.dark += r < 100 && g < 100 && b < 100;
            ink.nonWhite += r != 255 || g != 255 || b != 255;
        }
    return ink;
}

const rt::ControlDesc& stored(std::string_view window, std::string_view name) {
    const rt::FormDesc* form = rt::findForm(window);
    for (const rt::ControlDesc& control : form->controls)
        if (control.name == name)
            return control;
    ADD_FAILURE() << window << " has no " << name;
    static const rt::ControlDesc none;
    return none;
}

Ink inkOf(std::string_view window, std::string_view name) {
    const rt::ControlDesc& c = stored(window, name);
    return inkIn(window, c.x, c.y, c.width, c.height);
}

using ScoreWindows = ScoreKeeping;

TEST_F(ScoreWindows, LoadedByThePanelWithTheirStoredCaptions) {
    for (std::string_view window : {SurvivorScore, HunterScore}) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(rt::isWindowLoaded(window));
        for (std::string_view figure : {"ws", "ls", "ds", "ss"})
            EXPECT_EQ(text(window, figure), "0") << figure;
        EXPECT_EQ(text(window, "透明标签1"), "胜");
        EXPECT_EQ(text(window, "透明标签2"), "平");
        EXPECT_EQ(text(window, "透明标签3"), "负");
        EXPECT_EQ(text(window, "teamsn"), "");
        EXPECT_TRUE(rt::readProperty({window, "logo"}, rt::Picture).empty());
    }
    EXPECT_EQ(score::scoreState(), score::ScoreState{});
}

TEST_F(ScoreWindows, SmallScoreIsRedAndEveryOtherTextBlack) {
    for (std::string_view window : {SurvivorScore, HunterScore}) {
        SCOPED_TRACE(window);
        const Ink ss = inkOf(window, "ss");
        EXPECT_GT(ss.red, 50);
        EXPECT_EQ(ss.dark, 0);
        for (std::string_view label : {"ws", "ls", "ds", "透明标签1", "透明标签2", "透明标签3"}) {
            const Ink ink = inkOf(window, label);
            EXPECT_GT(ink.dark, 10) << label;
            EXPECT_EQ(ink.red, 0) << label;
        }
    }
}

TEST_F(ScoreWindows, EmptyLogoAndNameShowTheWhiteBackground) {
    for (std::string_view window : {SurvivorScore, HunterScore}) {
        SCOPED_TRACE(window);
        EXPECT_EQ(inkOf(window, "logo").nonWhite, 0);
        // The upper part of the name's box: the large small score may reach into its bottom.
        const rt::ControlDesc& name = stored(window, "teamsn");
        EXPECT_EQ(inkIn(window, name.x, name.y, name.width, 48).nonWhite, 0);
    }
}

// Mirror images: the red small score stands at the right on the Survivor window and
// at the left on the Hunter window, the logo's white on the other side.
TEST_F(ScoreWindows, SmallScoreAndLogoTradePlacesBetweenTheWindows) {
    EXPECT_GT(inkIn(SurvivorScore, 384, 56, 72, 104).red, 50);
    EXPECT_EQ(inkIn(SurvivorScore, 0, 56, 72, 104).red, 0);
    EXPECT_GT(inkIn(HunterScore, 0, 56, 72, 104).red, 50);
    EXPECT_EQ(inkIn(HunterScore, 384, 56, 72, 104).red, 0);
}

}  // namespace
}  // namespace score_test
