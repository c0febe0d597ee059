// Rosters, the current line-up and its swap buttons, seen on the desk and both overlays.

#include "desk_test_support.h"

namespace desk_test {
namespace {

// Fixture for tests that act on a roster box, a line-up box or a swap button and then read the
// position back from three windows. The texts carry their origin: "p-" marks a name that came from
// a roster box and "name-" one written straight into a line-up box, so a wrong source shows in the
// failure message.
class Lineup : public StartedProgram {
protected:
    // Each box gets a name built from its own box name, so ms3 holds "p-ms3". Typing leaves the
    // line-up unchanged; a test still has to press Enter or swap the sides.
    void fillRosters() {
        const char* boxes[] = {"ms1", "ms2", "ms3", "ms4", "mh", "ks1", "ks2", "ks3", "ks4", "kh"};
        for (const char* box : boxes)
            type(box, std::string("p-") + box);
    }
    // The desk box and both mirror labels hold the same text.
    void expectLineup(std::string_view position, std::string_view expected) {
        // The position is streamed into each check because a failure is reported at this line, not
        // at the caller's.
        EXPECT_EQ(text(Desk, position), expected) << position;
        EXPECT_EQ(text(BanPick, position), expected) << position;
        EXPECT_EQ(text(NameStrip, position), expected) << position;
    }
};

// The ms and mh boxes hold the home roster, ks and kh the away one. With home on survivor, the sn
// positions are filled from ms and hn from kh; after a swap they come from ks and mh.
struct RosterCase {
    const char* pressedIn;
    bool homeOnSurvivor;
    const char* position;
    const char* expected;
    // GoogleTest prints the parameter through this operator, so a failing case is readable instead
    // of a dump of bytes.
    friend std::ostream& operator<<(std::ostream& out, const RosterCase& c) {
        return out << c.pressedIn << (c.homeOnSurvivor ? " home on survivor" : " home on hunter");
    }
};

class RosterEnter : public Lineup, public ::testing::WithParamInterface<RosterCase> {};

// The side, not the box pressed, picks the roster.
TEST_P(RosterEnter, FillsThePositionFromTheTeamPlayingItsSide) {
    const RosterCase c = GetParam();
    fillRosters();
    // The program starts with the home team on the survivor side, so a single press gives the
    // other arrangement.
    if (!c.homeOnSurvivor)
        click("swap");
    // The swap has already refilled the line-up from the rosters, so the position could hold the
    // expected name before Enter is pressed. Overwriting it first proves that Enter did the
    // writing.
    rt::writeProperty({Desk, c.position}, rt::Text, "stale");
    enter(c.pressedIn);
    expectLineup(c.position, c.expected);
}

// The pairs differ in one thing at a time: ks3 and ms3 both give "p-ms3" while home is on
// survivor, and ks3 gives "p-ks3" once the sides are swapped.
INSTANTIATE_TEST_SUITE_P(, RosterEnter,
                         ::testing::Values(RosterCase{"ks3", true, "sn3", "p-ms3"},
                                           RosterCase{"ms3", true, "sn3", "p-ms3"},
                                           RosterCase{"ks3", false, "sn3", "p-ks3"},
                                           RosterCase{"ms1", false, "sn1", "p-ks1"},
                                           RosterCase{"mh", true, "hn", "p-kh"},
                                           RosterCase{"kh", true, "hn", "p-kh"},
                                           RosterCase{"kh", false, "hn", "p-mh"},
                                           RosterCase{"ms4", true, "sn4", "p-ms4"}));

TEST_F(Lineup, TypingOrOtherKeysInARosterBoxChangeNothing) {
    type("ms2", "alice");
    drive::pressKey({Desk, "ms2"}, 9);
    drive::pressKey({Desk, "ms2"}, 65);
    // The position started empty, so an empty text on the three windows means that neither the
    // typing nor the two key presses copied "alice".
    expectLineup("sn2", "");
}

TEST_F(Lineup, EnterWithAnEmptySourceEmptiesThePosition) {
    // The position needs a text first; otherwise finding it empty after Enter would prove nothing.
    type("sn1", "bob");
    expectLineup("sn1", "bob");
    enter("ks1");  // source is ms1, empty
    expectLineup("sn1", "");
}

TEST_F(Lineup, TypingInALineupBoxMirrorsEveryIntermediateText) {
    type("sn2", "a");
    expectLineup("sn2", "a");
    // Typing adds to the text already in the box, so the mirrors must receive the whole "ab" and
    // not just the last character.
    type("sn2", "b");
    expectLineup("sn2", "ab");
}

// The two positions are unordered: nsn13 and nsn31 both exchange sn1 and sn3, so their cases
// differ in the button alone.
struct SwapCase {
    const char* button;
    const char* first;
    const char* second;
    friend std::ostream& operator<<(std::ostream& out, const SwapCase& c) { return out << c.button; }
};

class SwapButton : public Lineup, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapButton, ExchangesTwoPositionsEverywhereAndASecondPressRestores) {
    const SwapCase c = GetParam();
    // Setting the property has to reach the overlays just as typing does, or the check of hn below
    // would fail there, since no swap button writes that position.
    for (const char* box : {"sn1", "sn2", "sn3", "sn4", "hn"})
        rt::writeProperty({Desk, box}, rt::Text, std::string("name-") + box);
    click(c.button);
    // For nsn13, sn1 now holds "name-sn3" and sn3 holds "name-sn1".
    expectLineup(c.first, std::string("name-") + c.second);
    expectLineup(c.second, std::string("name-") + c.first);
    expectLineup("hn", "name-hn");
    click(c.button);
    expectLineup(c.first, std::string("name-") + c.first);
    expectLineup(c.second, std::string("name-") + c.second);
}

// Four survivor positions make six pairs, and each pair has a button for either order, hence
// twelve cases.
INSTANTIATE_TEST_SUITE_P(, SwapButton,
                         ::testing::Values(SwapCase{"nsn12", "sn1", "sn2"}, SwapCase{"nsn21", "sn1", "sn2"},
                                           SwapCase{"nsn13", "sn1", "sn3"}, SwapCase{"nsn31", "sn1", "sn3"},
                                           SwapCase{"nsn14", "sn1", "sn4"}, SwapCase{"nsn41", "sn1", "sn4"},
                                           SwapCase{"nsn23", "sn2", "sn3"}, SwapCase{"nsn32", "sn2", "sn3"},
                                           SwapCase{"nsn24", "sn2", "sn4"}, SwapCase{"nsn42", "sn2", "sn4"},
                                           SwapCase{"nsn34", "sn3", "sn4"}, SwapCase{"nsn43", "sn3", "sn4"}));

TEST_F(Lineup, ExchangingEqualOrEmptyTextsChangesNothing) {
    rt::writeProperty({Desk, "sn1"}, rt::Text, "same");
    rt::writeProperty({Desk, "sn2"}, rt::Text, "same");
    click("nsn12");
    expectLineup("sn1", "same");
    expectLineup("sn2", "same");
    // Nothing has been written to sn3 and sn4 in this test, so this press exchanges two empty
    // texts.
    click("nsn34");
    expectLineup("sn3", "");
    expectLineup("sn4", "");
}

TEST_F(Lineup, RosterEnterAfterAReorderRefillsFromTheRosterNotTheSwap) {
    fillRosters();
    enter("ms1");
    enter("ms2");
    // Before the press sn1 is "p-ms1" and sn2 is "p-ms2"; afterwards they are the other way round.
    click("nsn12");
    expectLineup("sn2", "p-ms1");
    // Home plays survivor, so the source is ms2 although ks2 is pressed. Just sn2 is refilled; sn1
    // keeps the swapped name, which is why "p-ms2" ends up in both positions.
    enter("ks2");
    expectLineup("sn2", "p-ms2");
    expectLineup("sn1", "p-ms2");
}

TEST_F(Lineup, LongAndOddTextsAreCopiedAsTheyAre) {
    const std::string odd = std::string(5000, 'x') + "\\..\\pic\\名字\t\"'%s%n";
    rt::writeProperty({Desk, "ms3"}, rt::Text, odd);
    enter("ms3");
    // The expected text is read back from the roster box rather than taken from the literal, so
    // the check is about the copy and not about what the box itself did with the text on writing.
    expectLineup("sn3", rt::readProperty({Desk, "ms3"}, rt::Text));
    click("nsn34");
    expectLineup("sn4", rt::readProperty({Desk, "ms3"}, rt::Text));
}

}  // namespace
}  // namespace desk_test
