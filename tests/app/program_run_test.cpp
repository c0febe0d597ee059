// The program's run: start-up, the close confirmation and the credits.

#include "desk/picture_slots.h"
#include "desk/text_exchange.h"
#include "picture/picture_module.h"
#include "tests/desk/desk_test_support.h"

namespace desk_test {
namespace {

constexpr std::string_view Confirm = "CloseConfirmWindow";
constexpr std::string_view Credits = "CreditsWindow";
constexpr std::string_view Panel = "ScorePanel";

using ProgramRun = StartedProgram;

// Slots are looked up by form and box together: "logos" and "logoh" occur in both forms and each
// needs a slot bound to its own control.
TEST_F(ProgramRun, StartUpBindsAll26SlotsToTheirBoxes) {
    ASSERT_NE(picture::frameDimensionId(), nullptr);
    const std::pair<std::string_view, std::vector<std::string_view>> boxes[] = {
        {BanPick,
         {"sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "hb1", "hb2", "hb3", "sp1", "sp2", "sp3", "sp4", "hp", "map",
          "logos", "logoh", "Tarvok", "id5"}},
        {Cutscene, {"logos", "logoh", "sur1", "sur2", "sur3", "sur4", "hun"}},
    };
    // Counts the table's rows, 19 boxes on the ban/pick overlay and 7 in the cutscene. Comparing
    // the live count with the same 26 also catches a slot that exists but is not listed here.
    std::size_t bound = 0;
    for (const auto& [form, names] : boxes)
        for (std::string_view box : names) {
            desk::PictureSlot* slot = desk::pictureSlot(form, box);
            ASSERT_NE(slot, nullptr) << form << " " << box;
            EXPECT_NE(slot->handle(), nullptr) << form << " " << box;
            EXPECT_EQ(slot->handle(), rt::controlHandle({form, box})) << form << " " << box;
            ++bound;
        }
    EXPECT_EQ(bound, 26u);
    EXPECT_EQ(desk::livePictureSlots(), 26u);
    // A box without a slot gives null rather than a new slot, on an overlay and on the desk alike.
    EXPECT_EQ(desk::pictureSlot(NameStrip, "sn1"), nullptr);
    EXPECT_EQ(desk::pictureSlot(Desk, "logo1"), nullptr);
}

TEST_F(ProgramRun, CancelOrTheCloseBoxKeepTheRunGoing) {
    // Both answers are given in the same run, so the second pass also shows that the dialog opens
    // again after having been cancelled.
    for (bool byCloseBox : {false, true}) {
        click("一键关闭");
        ASSERT_TRUE(rt::isWindowLoaded(Confirm));
        if (byCloseBox)
            drive::closeByCloseBox(Confirm);
        else
            drive::click({Confirm, "取消"});
        EXPECT_FALSE(rt::isWindowLoaded(Confirm));
        for (std::string_view form : {Desk, BanPick, Cutscene, NameStrip})
            EXPECT_TRUE(rt::isWindowLoaded(form)) << form;
        EXPECT_FALSE(rt::runEnded());
        EXPECT_EQ(desk::livePictureSlots(), 26u);
    }
    // Loaded windows alone would not prove that the run goes on; text typed at the desk must still
    // reach the overlay.
    typeAndEnter("ms1", "still here");
    EXPECT_EQ(text(BanPick, "sn1"), "still here");
}

// The panel and the two score windows are not opened here, so finding them unloaded shows that
// closing does not load them on the way.
TEST_F(ProgramRun, ConfirmBeforeTheScorePanelClosesTheDeskAndThreeOverlays) {
    click("一键关闭");
    drive::click({Confirm, "确定"});
    for (std::string_view form : {Confirm, Desk, BanPick, Cutscene, NameStrip, Panel, SurvivorScore, HunterScore})
        EXPECT_FALSE(rt::isWindowLoaded(form)) << form;
    EXPECT_TRUE(rt::runEnded());
}

TEST_F(ProgramRun, ConfirmClosesTheScoreWindowsTooAndSkipsOnesClosedEarlier) {
    click("打开比分面板");
    ASSERT_TRUE(rt::isWindowLoaded(Panel));
    // Closed by hand first, so that the confirmation meets a score window that is already gone.
    drive::closeByCloseBox(HunterScore);
    click("一键关闭");
    drive::click({Confirm, "确定"});
    for (std::string_view form : {Desk, BanPick, Cutscene, NameStrip, Panel, SurvivorScore, HunterScore})
        EXPECT_FALSE(rt::isWindowLoaded(form)) << form;
    EXPECT_TRUE(rt::runEnded());
}

// The end-of-run release leaves the (already destroyed) windows alone and runs once.
TEST_F(ProgramRun, TheEndOfTheRunReleasesEverySlotOnce) {
    writePng(tree.file("surban", "zqj作曲家"), 41, 41, Plum);
    typeAndEnter("bans11", "zqj");
    click("nsn12");
    click("一键关闭");
    drive::click({Confirm, "确定"});
    // Closing the windows does not release the slots: all 26 are still live here and go only with
    // the end of the run below.
    EXPECT_EQ(desk::livePictureSlots(), 26u);
    rt::endRunForTests();
    EXPECT_EQ(desk::livePictureSlots(), 0u);
    EXPECT_EQ(desk::pictureSlot(BanPick, "sb1"), nullptr);
    EXPECT_TRUE(desk::swapText.empty());
    EXPECT_EQ(picture::frameDimensionId(), nullptr);
    // A further release with no slot left must be harmless and keep the count at 0.
    desk::releasePictureSlots();
    EXPECT_EQ(desk::livePictureSlots(), 0u);
}

TEST_F(ProgramRun, ReleasingWhileTheOverlaysStillShowPicturesLeavesThemIntact) {
    writePng(tree.file("surban", "zqj作曲家"), 41, 41, Plum);
    typeAndEnter("bans11", "zqj");
    // Released while the overlay is still loaded, unlike at the end of a run, where the windows go
    // first.
    desk::releasePictureSlots();
    EXPECT_TRUE(rt::isWindowLoaded(BanPick));
    // Hiding and showing the box makes it draw again, so the pixel below comes from a picture that
    // outlived its slot and not from an earlier drawing.
    rt::writeProperty({BanPick, "sb1"}, rt::Visible, false);
    rt::writeProperty({BanPick, "sb1"}, rt::Visible, true);
    drive::pump();
    // The offset of 20 in both directions is the middle of the 41x41 picture.
    EXPECT_EQ(pixelAt(BanPick, 1388 + 20, 568 + 20), Plum);
    // Handlers that feed slots find none and do nothing more than show the box.
    typeAndEnter("bans22", "zqj");
    EXPECT_TRUE(visible(BanPick, "sb2"));
}

TEST_F(ProgramRun, TheCreditsReopenWithTheSameText) {
    click("版权信息");
    ASSERT_TRUE(rt::isWindowLoaded(Credits));
    const std::string first = text(Credits, "标签1");
    // Two line breaks, so three lines of text.
    EXPECT_EQ(std::ranges::count(first, '\n'), 2) << first;
    // Closing unloads the form, so the text compared below comes from a fresh load and not from a
    // window that was merely hidden.
    drive::closeByCloseBox(Credits);
    EXPECT_FALSE(rt::isWindowLoaded(Credits));
    EXPECT_TRUE(rt::isWindowLoaded(Desk));
    click("版权信息");
    ASSERT_TRUE(rt::isWindowLoaded(Credits));
    EXPECT_EQ(text(Credits, "标签1"), first);
    drive::closeByCloseBox(Credits);
}

}  // namespace
}  // namespace desk_test
