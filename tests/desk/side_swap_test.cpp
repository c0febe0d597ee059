// Team names by side, the side swap and opening the score panel.

#include "desk_test_support.h"

namespace desk_test {
namespace {

// Fixture for tests that work the desk and read the outcome from the overlays and score windows.
// The side arrangement lasts through a test: home begins on survivor and each press of the swap
// button flips it, so the expected values depend on how many presses came before.
class Sides : public StartedProgram {
protected:
    void fillRosters() {
        for (const char* box : {"ms1", "ms2", "ms3", "ms4", "mh", "ks1", "ks2", "ks3", "ks4", "kh"})
            type(box, std::string("p-") + box);
    }
};

TEST_F(Sides, TeamNamesGoToTheDisplaysOfTheirSide) {
    typeAndEnter("mtn", "Home");
    typeAndEnter("ktn", "Away");
    EXPECT_EQ(text(BanPick, "sur"), "Home");
    EXPECT_EQ(text(Cutscene, "ts"), "Home");
    EXPECT_EQ(text(BanPick, "hun"), "Away");
    EXPECT_EQ(text(Cutscene, "th"), "Away");

    // No name is entered again here; the swap itself has to rewrite the four displays from the
    // names entered earlier.
    click("swap");
    EXPECT_EQ(text(BanPick, "hun"), "Home");
    EXPECT_EQ(text(Cutscene, "th"), "Home");
    EXPECT_EQ(text(BanPick, "sur"), "Away");
    EXPECT_EQ(text(Cutscene, "ts"), "Away");

    // Typing would add to the "Home" already in the box, so the whole text is replaced before
    // Enter.
    rt::writeProperty({Desk, "mtn"}, rt::Text, "Home2");
    enter("mtn");
    EXPECT_EQ(text(BanPick, "hun"), "Home2");
    EXPECT_EQ(text(Cutscene, "th"), "Home2");
    // Entering one team's name must leave the other team's display alone.
    EXPECT_EQ(text(BanPick, "sur"), "Away");
}

TEST_F(Sides, OtherKeysInANameBoxWriteNothing) {
    type("mtn", "Home");
    // The name is in the box but has not been entered, so the displays must stay empty.
    drive::pressKey({Desk, "mtn"}, 9);
    EXPECT_EQ(text(BanPick, "sur"), "");
    EXPECT_EQ(text(Cutscene, "ts"), "");
}

TEST_F(Sides, SwapExchangesCaptionsRecordsAndSmallScores) {
    // The labels are written directly with different values on the two sides, so an exchange can
    // be told from a reset or a copy in one direction.
    rt::writeProperty({BanPick, "wlds"}, rt::Text, "W2 L1 D0");
    rt::writeProperty({BanPick, "wldh"}, rt::Text, "W0 L1 D2");
    rt::writeProperty({BanPick, "sx"}, rt::Text, "7");
    rt::writeProperty({BanPick, "hx"}, rt::Text, "3");
    click("swap");
    // nowm is the caption of the home team: it turns from survivor to hunter, and nowk goes the
    // opposite way.
    EXPECT_EQ(text(Desk, "nowm"), "监管者");
    EXPECT_EQ(text(Desk, "nowk"), "求生者");
    EXPECT_EQ(text(BanPick, "wlds"), "W0 L1 D2");
    EXPECT_EQ(text(BanPick, "wldh"), "W2 L1 D0");
    EXPECT_EQ(text(BanPick, "sx"), "3");
    EXPECT_EQ(text(BanPick, "hx"), "7");
    click("swap");
    EXPECT_EQ(text(Desk, "nowm"), "求生者");
    EXPECT_EQ(text(BanPick, "sx"), "7");
    EXPECT_EQ(text(BanPick, "wlds"), "W2 L1 D0");
}

TEST_F(Sides, SwapRefillsTheLineupFromTheRostersInRosterOrder) {
    fillRosters();
    // Enter in mh fills hn from kh, because the away team plays hunter at this point.
    for (const char* box : {"ms1", "ms2", "ms3", "ms4", "mh"})
        enter(box);
    // The reorder and the text typed into sn3 are both changes that the swap must discard when it
    // refills the line-up.
    click("nsn12");
    rt::writeProperty({Desk, "sn3"}, rt::Text, "typed by hand");
    click("swap");
    // The away team now plays survivor, so the sn positions come from the ks boxes in number
    // order, and hn comes from the home box mh.
    const std::pair<const char*, const char*> expected[] = {
        {"sn1", "p-ks1"}, {"sn2", "p-ks2"}, {"sn3", "p-ks3"}, {"sn4", "p-ks4"}, {"hn", "p-mh"}};
    for (auto [box, name] : expected) {
        EXPECT_EQ(text(Desk, box), name) << box;
        EXPECT_EQ(text(BanPick, box), name) << box;
        EXPECT_EQ(text(NameStrip, box), name) << box;
    }
    // Swapping back reads the rosters again instead of restoring the former line-up: sn1 is
    // "p-ms1", not the "p-ms2" that the reorder had put there.
    click("swap");
    EXPECT_EQ(text(NameStrip, "sn1"), "p-ms1");
    EXPECT_EQ(text(BanPick, "hn"), "p-kh");
}

TEST_F(Sides, SwapLeavesPicturesRostersNameBoxesAndPreviewsAlone) {
    // The picture has to be in the folder before the search text is entered, since the entry looks
    // it up.
    writePng(tree.file("surban", "zqj作曲家"), 41, 41, Plum);
    typeAndEnter("bans11", "zqj");
    type("mtn", "Home");
    type("ms1", "alice");
    click("swap");
    EXPECT_TRUE(visible(BanPick, "sb1"));
    EXPECT_EQ(pixelAt(BanPick, 1388 + 20, 568 + 20), Plum);
    EXPECT_EQ(text(Desk, "bans1z"), "zqj作曲家");
    EXPECT_EQ(text(Desk, "mtn"), "Home");
    EXPECT_EQ(text(Desk, "ms1"), "alice");
    EXPECT_TRUE(visible(BanPick, "Tarvok"));
}

TEST_F(Sides, ANameTypedWithoutEnterIsPickedUpByTheScorePanelButNotBySwap) {
    type("mtn", "Home");
    // The swap works with names that were entered. "Home" was merely typed, so both displays stay
    // empty.
    click("swap");
    EXPECT_EQ(text(BanPick, "sur"), "");
    EXPECT_EQ(text(BanPick, "hun"), "");
    click("swap");
    // Two swaps have put home back on survivor. Opening the panel reads the name boxes themselves,
    // so the typed text now counts, but it goes to the ban/pick and score overlays and not to the
    // cutscene.
    click("打开比分面板");
    EXPECT_EQ(text(BanPick, "sur"), "Home");
    EXPECT_EQ(text(SurvivorScore, "teamsn"), "Home");
    EXPECT_EQ(text(Cutscene, "ts"), "");
}

TEST_F(Sides, OpeningTheScorePanelBeforeAnyNameWritesEmptyNames) {
    // The old text makes the empty result meaningful: the panel must have written an empty name
    // over it.
    rt::writeProperty({BanPick, "sur"}, rt::Text, "old");
    click("打开比分面板");
    EXPECT_EQ(text(BanPick, "sur"), "");
    EXPECT_EQ(text(BanPick, "hun"), "");
    EXPECT_EQ(text(SurvivorScore, "teamsn"), "");
    EXPECT_EQ(text(HunterScore, "teamsn"), "");
}

TEST_F(Sides, ScorePanelPlacesNamesAndLogosByTheCurrentSides) {
    const fs::path home = tree.root() / "home.png";
    writePng(home, 64, 64, Plum);
    // The answer has to be in place before the click, because the click is what opens the dialog.
    drive::answerNextFileDialog(home.string());
    click("换主场队伍LOGO");
    type("mtn", "Home");
    type("ktn", "Away");
    // Neither name has been entered, so this swap changes the arrangement but has no names to
    // show; the panel then picks them up for the new sides.
    click("swap");
    click("打开比分面板");
    EXPECT_EQ(text(HunterScore, "teamsn"), "Home");
    EXPECT_EQ(text(SurvivorScore, "teamsn"), "Away");
    EXPECT_EQ(text(BanPick, "hun"), "Home");
    const rt::PictureBytes logo = rt::readProperty({HunterScore, "logo"}, rt::Picture);
    // The picture property holds the bytes of the file as stored, so it can be compared with the
    // file directly.
    EXPECT_EQ(std::string(logo.begin(), logo.end()), readBytes(home));
    EXPECT_TRUE(rt::readProperty({SurvivorScore, "logo"}, rt::Picture).empty());
}

TEST_F(Sides, SwapWithBothScoreOverlaysMovesNamesLogosAndScoreTexts) {
    const fs::path home = tree.root() / "home.png";
    writePng(home, 64, 64, Plum);
    drive::answerNextFileDialog(home.string());
    click("换主场队伍LOGO");
    typeAndEnter("mtn", "Home");
    typeAndEnter("ktn", "Away");
    // This loads both score overlays; without the pair, the swap would leave their contents where
    // they are.
    click("打开比分面板");
    const char* labels[] = {"ss", "ws", "ls", "ds"};
    for (const char* label : labels) {
        // The prefix tells which overlay a text started on: "s-ws" must be found on the hunter
        // overlay after the swap.
        rt::writeProperty({SurvivorScore, label}, rt::Text, std::string("s-") + label);
        rt::writeProperty({HunterScore, label}, rt::Text, std::string("h-") + label);
    }
    click("swap");
    EXPECT_EQ(text(SurvivorScore, "teamsn"), "Away");
    EXPECT_EQ(text(HunterScore, "teamsn"), "Home");
    for (const char* label : labels) {
        EXPECT_EQ(text(SurvivorScore, label), std::string("h-") + label);
        EXPECT_EQ(text(HunterScore, label), std::string("s-") + label);
    }
    const rt::PictureBytes logo = rt::readProperty({HunterScore, "logo"}, rt::Picture);
    EXPECT_EQ(std::string(logo.begin(), logo.end()), readBytes(home));
    EXPECT_TRUE(rt::readProperty({SurvivorScore, "logo"}, rt::Picture).empty());
    // Both sides' overlay logo boxes are shown; Away has no logo, so its side shows nothing.
    for (std::string_view box : {"logos", "logoh"}) {
        EXPECT_TRUE(visible(BanPick, box));
        EXPECT_TRUE(visible(Cutscene, box));
    }
    // This is the middle of the 80x80 hunter logo box, whose left edge is at 1328 and top edge at
    // 1.
    EXPECT_EQ(pixelAt(BanPick, 1328 + 40, 41), Plum);
}

TEST_F(Sides, SwapWithOnlyOneScoreOverlayLoadedChangesNeither) {
    typeAndEnter("mtn", "Home");
    click("打开比分面板");
    rt::writeProperty({SurvivorScore, "ss"}, rt::Text, "9");
    // With one of the pair closed, the remaining overlay must keep its name and score even though
    // home moves to hunter on the ban/pick overlay.
    drive::closeByCloseBox(HunterScore);
    click("swap");
    EXPECT_EQ(text(SurvivorScore, "teamsn"), "Home");
    EXPECT_EQ(text(SurvivorScore, "ss"), "9");
    EXPECT_EQ(text(BanPick, "hun"), "Home");
}

}  // namespace
}  // namespace desk_test
