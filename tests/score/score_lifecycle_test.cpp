// Reopening the panel, a closed score window, the ends of the 32-bit range, and
// events from controls that are no counter button.

#include <limits>

#include "score/score_handlers.h"
#include "score_test_support.h"

namespace score_test {
namespace {

using ScoreLifecycle = ScoreKeeping;
// The ends of the counter type, 2147483647 and -2147483648, from which the wrap test builds its
// starting values.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// The score lives outside the windows. Two results of 5 make Home's small score 10, and after the
// panel and the hunter window are closed and reopened the counters are equal and the next result
// goes on to 15.
TEST_F(ScoreLifecycle, ReopeningThePanelKeepsTheScoreAndShowsItAgain) {
    panel("四跑");
    panel("四跑");
    manual("主场胜+1");
    manual("客场负+1");
    drive::closeByCloseBox(Manual);
    drive::closeByCloseBox(Panel);
    drive::closeByCloseBox(HunterScore);
    drive::pump();
    ASSERT_FALSE(rt::isWindowLoaded(Panel));
    ASSERT_FALSE(rt::isWindowLoaded(HunterScore));
    // Takes a copy. scoreState() gives access to the live counters, so a reference would only
    // compare them with themselves.
    const score::ScoreState before = score::scoreState();

    openPanel();
    EXPECT_EQ(score::scoreState(), before);
    // The reloaded hunter window shows Away's figures again, not its stored zeros.
    EXPECT_EQ(text(HunterScore, "ds"), "1");
    EXPECT_EQ(text(SurvivorScore, "ss"), "10");
    EXPECT_EQ(text(BanPick, "sx"), "10");
    // The record prints draws after L and losses after D. Home's one win gives "W1 L0 D0", and
    // Away's one loss gives "W0 L0 D1".
    EXPECT_EQ(text(BanPick, "wlds"), "W1 L0 D0");
    EXPECT_EQ(text(BanPick, "wldh"), "W0 L0 D1");

    panel("四跑");
    EXPECT_EQ(text(SurvivorScore, "ss"), "15");
    EXPECT_EQ(text(BanPick, "sx"), "15");
}

// The points belong to the team, not the side: Home earns 5 on Survivor, changes to Hunter while
// the panel is closed, and the 5 shows up in the hunter displays, with Away's 0 on Survivor.
TEST_F(ScoreLifecycle, ReopeningAfterASideSwapShowsEachTeamOnItsNewSide) {
    panel("四跑");
    drive::closeByCloseBox(Panel);
    drive::pump();
    homeOnSurvivor(false);
    openPanel();
    EXPECT_EQ(text(HunterScore, "ss"), "5");
    EXPECT_EQ(text(BanPick, "hx"), "5");
    EXPECT_EQ(text(SurvivorScore, "ss"), "0");
}

// Headless, a modal load returns once nothing is left to handle, its window still open.
TEST_F(ScoreLifecycle, ManualWindowOpensFromThePanelAndActsOnTheScoreAsItStands) {
    panel("四跑");
    const Displays before = readDisplays();
    panel("打开手动控制面板");
    ASSERT_TRUE(rt::isWindowLoaded(Manual));
    EXPECT_EQ(score::scoreState(), (score::ScoreState{5, 0}));
    EXPECT_EQ(readDisplays(), before);

    // The counter button is found by translating its caption into a control name, whereas the
    // reset button is clicked by its caption directly. The figures go 5, 6, then 0.
    drive::click({Manual, manualButtonName("主场小比分+1")});
    EXPECT_EQ(text(SurvivorScore, "ss"), "6");
    drive::click({Manual, "小比分清零"});
    EXPECT_EQ(text(BanPick, "sx"), "0");
    drive::closeByCloseBox(Manual);
    drive::pump();
    EXPECT_FALSE(rt::isWindowLoaded(Manual));

    panel("四跑");
    EXPECT_EQ(text(SurvivorScore, "ss"), "5");
}

// Opening the panel is not a reset, even when it is already open.
TEST_F(ScoreLifecycle, LoadingTheOpenPanelAgainKeepsTheScore) {
    panel("四跑");
    openPanel();
    EXPECT_EQ(score::scoreState().homeSmallScore, 5);
}

TEST_F(ScoreLifecycle, AClosedScoreWindowIsSkippedAndTheRestWritten) {
    drive::closeByCloseBox(HunterScore);
    drive::pump();
    ASSERT_FALSE(rt::isWindowLoaded(HunterScore));
    panel("三跑");
    panel("大比分结算");
    manual("客场胜-1");
    // The 3:2 result settles as a Home win and an Away loss with both small scores cleared, then
    // the correction takes Away's wins to -1. Away's counters change though its own score window
    // is closed.
    EXPECT_EQ(score::scoreState(), (score::ScoreState{0, 0, 1, 0, 0, -1, 0, 1}));
    EXPECT_EQ(text(SurvivorScore, "ws"), "1");
    EXPECT_EQ(text(BanPick, "wlds"), "W1 L0 D0");
    EXPECT_EQ(text(BanPick, "wldh"), "W-1 L0 D1");
    // Empty because the window isn't loaded; the same figure does reach the ban-pick window.
    EXPECT_EQ(text(HunterScore, "ws"), "");
}

TEST_F(ScoreLifecycle, CountersWrapAtTheEndsOfTheRange) {
    // Set directly in the counters, which refreshes no display; the next handler writes the text.
    // Max - 2 plus 5 passes the end by three and lands on Min + 2.
    score::scoreState().homeSmallScore = Max - 2;
    panel("四跑");
    EXPECT_EQ(score::scoreState().homeSmallScore, Min + 2);
    EXPECT_EQ(text(SurvivorScore, "ss"), "-2147483646");

    score::scoreState().homeWins = Max;
    manual("主场胜+1");
    EXPECT_EQ(text(BanPick, "wlds"), "W-2147483648 L0 D0");

    score::scoreState().awaySmallScore = Min;
    manual("客场小比分-1");
    EXPECT_EQ(text(BanPick, "hx"), "2147483647");

    // Settling compares the wrapped values as signed: Min + 2 against Max is a loss.
    panel("大比分结算");
    EXPECT_EQ(score::scoreState().homeLosses, 1);
}

TEST_F(ScoreLifecycle, CounterAdjustmentIgnoresControlsThatAreNoCounterButton) {
    // Gives both teams nonzero scores first, 3 and 2, so that an unwanted reset would be noticed
    // as well as an unwanted step.
    panel("三跑");
    const score::ScoreState before = score::scoreState();
    const Displays shown = readDisplays();
    // An empty event, a panel button, the manual window's own reset button, an unknown name, an
    // unknown window and a caption on the desk. Being on the manual window is not enough to count
    // as a counter button.
    const rt::Event events[] = {
        {},
        {Panel, "四跑"},
        {Manual, "小比分清零"},
        {Manual, "no such button"},
        {"NoSuchWindow", "按钮1"},
        {Desk, "nowm"},
    };
    for (const rt::Event& event : events)
        score::adjustCounter(event);
    drive::pump();
    EXPECT_EQ(score::scoreState(), before);
    EXPECT_EQ(readDisplays(), shown);
}

}  // namespace
}  // namespace score_test
