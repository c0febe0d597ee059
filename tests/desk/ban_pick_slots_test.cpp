// Bans, picks and the map: search boxes, lists and the pictures they bring to the overlays.

#include "desk_test_support.h"

namespace desk_test {
namespace {

// Where a picture box is expected to lie, in pixels of its form. The centre rounds down: sb1 is 41
// wide, so its centre is 1388 + 20 = 1408. The views do not own their text, so they must be given
// literals or constants.
struct Box {
    std::string_view form;
    std::string_view name;
    int x, y, width, height;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};

constexpr Box sb1{BanPick, "sb1", 1388, 568, 41, 41};

// Adds pixel sampling to the started program. centre() reads the form at the box's place whether
// or not the box is visible, so calling it before a load yields the background to compare with
// later.
class BanPickSlots : public StartedProgram {
protected:
    Rgb centre(const Box& box) { return pixelAt(box.form, box.centreX(), box.centreY()); }
};

// The picture is on disk before the typing starts, so a box that stays hidden shows that typing
// only selects in the list and that the load waits for Enter.
TEST_F(BanPickSlots, TypingACodeMovesTheListAndLoadsNothing) {
    writePng(tree.file("surban", "zqj作曲家"), 41, 41, Plum);
    type("bans11", "zqj");
    EXPECT_EQ(text(Desk, "bans1z"), "zqj作曲家");
    EXPECT_FALSE(visible(BanPick, "sb1"));
    type("picks22", "JS2");  // case does not matter
    EXPECT_EQ(text(Desk, "picks2z"), "js2教授");
    EXPECT_FALSE(visible(BanPick, "sp2"));
    EXPECT_FALSE(visible(Cutscene, "sur2"));
}

// Both lists have an entry for this code, so a search box wired to the wrong list would show the
// other list's name.
TEST_F(BanPickSlots, SameCodeFindsEachListsOwnCharacter) {
    type("bans11", "ys");
    type("banh11", "ys");
    EXPECT_EQ(text(Desk, "bans1z"), "ys医生");
    EXPECT_EQ(text(Desk, "banh1z"), "ys隐士");
}

TEST_F(BanPickSlots, EnterShowsTheEntrysPictureFittedOverTheBackground) {
    // Both samples are taken before the load. The first lies 4 pixels down, in the empty band
    // above the fitted picture, which starts at 10; the second lies 8 pixels in, within the
    // transparent left half. Both must look the same afterwards.
    const Rgb above = pixelAt(BanPick, sb1.x + 30, sb1.y + 4);
    const Rgb left = pixelAt(BanPick, sb1.x + 8, sb1.y + 20);
    // 82x41 fits as 41x20 at (0,10); its left half is transparent.
    writePng(tree.file("surban", "zqj作曲家"), 82, 41, Plum, /*transparentLeft=*/true);
    typeAndEnter("bans11", "zqj");
    ASSERT_TRUE(visible(BanPick, "sb1"));
    EXPECT_EQ(pixelAt(BanPick, sb1.x + 30, sb1.y + 20), Plum);
    EXPECT_EQ(pixelAt(BanPick, sb1.x + 30, sb1.y + 4), above);
    EXPECT_EQ(pixelAt(BanPick, sb1.x + 8, sb1.y + 20), left);
}

TEST_F(BanPickSlots, OtherKeysInASearchBoxLoadNothing) {
    writePng(tree.file("surban", "zqj作曲家"), 41, 41, Plum);
    type("bans11", "zqj");
    // Neither code is Enter (13), so the entry already selected must not be loaded.
    drive::pressKey({Desk, "bans11"}, 9);
    drive::pressKey({Desk, "bans11"}, 32);
    EXPECT_FALSE(visible(BanPick, "sb1"));
}

TEST_F(BanPickSlots, EnterAtStartReadsTheFolderWithNoEntryAndShowsTheBoxEmpty) {
    const Rgb background = centre(sb1);
    // Nothing is selected yet and no such file exists. The box still becomes visible, so
    // visibility says that a load was asked for, not that a picture was found.
    enter("bans11");
    EXPECT_TRUE(visible(BanPick, "sb1"));
    EXPECT_EQ(centre(sb1), background);
    // The path was folder + ".png": a file of that name shows.
    writePng(tree.file("surban", ""), 41, 41, Teal);
    enter("bans11");
    EXPECT_EQ(centre(sb1), Teal);
}

TEST_F(BanPickSlots, ACodeThatMatchesNothingLoadsWhatTheListShows) {
    writePng(tree.file("surban", "zqj作曲家"), 41, 41, Plum);
    type("bans11", "zqj");
    type("bans11", "qqq");  // "zqjqqq" matches no entry: the list stays
    EXPECT_EQ(text(Desk, "bans1z"), "zqj作曲家");
    // Enter goes by the text of the list, not by what stands in the search box.
    enter("bans11");
    EXPECT_EQ(centre(sb1), Plum);
}

TEST_F(BanPickSlots, ChoosingTheEmptyEntryTakesThePictureAway) {
    const Rgb background = centre(sb1);
    writePng(tree.file("surban", "csj慈善家"), 41, 41, Plum);
    // Choosing in the list loads at once, without Enter.
    drive::chooseListEntry({Desk, "bans1z"}, "csj慈善家");
    EXPECT_EQ(centre(sb1), Plum);
    drive::chooseListEntry({Desk, "bans1z"}, "");
    // The box is emptied, not hidden: it stays visible and the background shows through.
    EXPECT_TRUE(visible(BanPick, "sb1"));
    EXPECT_EQ(centre(sb1), background);
}

// One file in two slots: both show it, and each keeps showing it when the other
// takes it away or shows another picture.
TEST_F(BanPickSlots, OnePictureInTwoSlotsStaysWithEachOnItsOwn) {
    constexpr Box sb5{BanPick, "sb5", 1172, 568, 41, 41};
    const Rgb background = centre(sb1);
    // The transparent half covers columns 0 to 19, so the centre column, 20, is the first opaque
    // one and reads Plum.
    writePng(tree.file("surban", "zqj作曲家"), 41, 41, Plum, true);
    writePng(tree.file("surban", "csj慈善家"), 41, 41, Teal);
    drive::chooseListEntry({Desk, "bans1z"}, "zqj作曲家");
    drive::chooseListEntry({Desk, "bans5z"}, "zqj作曲家");
    // Five pixels in lies in the transparent half, so this is background. Comparing it again at
    // the end shows that the transparency survived too.
    const Rgb leftOfCentre = pixelAt(BanPick, sb5.x + 5, sb5.centreY());
    EXPECT_EQ(centre(sb1), Plum);
    EXPECT_EQ(centre(sb5), Plum);

    drive::chooseListEntry({Desk, "bans1z"}, "");
    EXPECT_EQ(centre(sb1), background);
    drive::chooseListEntry({Desk, "bans1z"}, "csj慈善家");
    EXPECT_EQ(centre(sb1), Teal);
    // Hiding and showing the box makes it paint again. Without this the check could pass on pixels
    // left from before, even if sb5 had lost its picture along with sb1.
    rt::writeProperty({BanPick, "sb5"}, rt::Visible, false);
    rt::writeProperty({BanPick, "sb5"}, rt::Visible, true);
    drive::pump();
    EXPECT_EQ(centre(sb5), Plum);
    EXPECT_EQ(pixelAt(BanPick, sb5.x + 5, sb5.centreY()), leftOfCentre);
}

TEST_F(BanPickSlots, EveryLoadReadsTheFileAnew) {
    writePng(tree.file("surban", "zqj作曲家"), 41, 41, Plum);
    typeAndEnter("bans11", "zqj");
    EXPECT_EQ(centre(sb1), Plum);
    // Same path, new content: a picture kept from the first load would still read Plum.
    writePng(tree.file("surban", "zqj作曲家"), 41, 41, Teal);
    enter("bans11");
    EXPECT_EQ(centre(sb1), Teal);
}

// A survivor pick loads two files of the same name, one from surhalf for the ban and pick window
// and one from surBig for the cutscene. Only the first exists here; the missing one must neither
// stop the other nor keep its own box hidden.
TEST_F(BanPickSlots, APickWithoutItsLargePictureShowsTheHalfAndAnEmptyCutsceneBox) {
    const Box sp1{BanPick, "sp1", 0, 620, 140, 144};
    const Box sur1{Cutscene, "sur1", 24, 240, 344, 456};
    const Rgb cutsceneBackground = centre(sur1);
    writePng(tree.file("surhalf", "kj空军"), 100, 100, Plum);
    typeAndEnter("picks11", "kj");
    EXPECT_TRUE(visible(BanPick, "sp1"));
    EXPECT_EQ(centre(sp1), Plum);
    EXPECT_TRUE(visible(Cutscene, "sur1"));
    EXPECT_EQ(centre(sur1), cutsceneBackground);
}

// The mirror case, on the hunter's side: hunhalf has no file, hunBig has. The half picture's
// failure must not end the load before the large one is reached.
TEST_F(BanPickSlots, APickWithoutItsHalfPictureStillShowsItsLargeOne) {
    const Box hp{BanPick, "hp", 1008, 620, 280, 144};
    const Box hun{Cutscene, "hun", 528, 0, 416, 560};
    const Rgb background = centre(hp);
    writePng(tree.file("hunBig", "hd红蝶"), 100, 100, Teal);
    typeAndEnter("pickh", "hd");
    EXPECT_TRUE(visible(BanPick, "hp"));
    EXPECT_EQ(centre(hp), background);
    EXPECT_EQ(centre(hun), Teal);
}

TEST_F(BanPickSlots, TheLargeHunterLiesBeneathTheSecondAndThirdSurvivor) {
    // The pictures have the exact size of their boxes, so no empty bands from fitting can fall on
    // the sampled points.
    writePng(tree.file("hunBig", "hd红蝶"), 416, 560, Plum);
    writePng(tree.file("surBig", "kj空军"), 344, 456, Teal);
    typeAndEnter("pickh", "hd");
    typeAndEnter("picks22", "kj");
    typeAndEnter("picks33", "kj");
    // The hunter's box spans x 528 to 944 and y 0 to 560. The second survivor's reaches x 648 and
    // the third's begins at 816, both from y 160 down, so 600 and 880 at y 300 lie in overlaps,
    // while y 100 is above both survivors.
    EXPECT_EQ(pixelAt(Cutscene, 600, 300), Teal);  // sur2 over hun
    EXPECT_EQ(pixelAt(Cutscene, 880, 300), Teal);  // sur3 over hun
    EXPECT_EQ(pixelAt(Cutscene, 736, 100), Plum);  // hun alone
}

// One list with the folder it reads and the box it fills. An empty cutsceneFolder marks a list
// without a cutscene picture, and cutsceneBox is then unused; the pointer must not be null, since
// the test looks at its first character. The output operator makes a failing case print its list's
// name.
struct SlotCase {
    const char* list;
    const char* entry;
    const char* folder;
    Box box;
    const char* cutsceneFolder;
    Box cutsceneBox;
    friend std::ostream& operator<<(std::ostream& out, const SlotCase& c) { return out << c.list; }
};

// BanPickSlots is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class EverySlot : public BanPickSlots, public ::testing::WithParamInterface<SlotCase> {};

// Each list feeds exactly its own box (and for picks its cutscene box) from its folder.
TEST_P(EverySlot, ChoosingAnEntryShowsItsPictureInItsOwnBoxes) {
    const SlotCase c = GetParam();
    writePng(tree.file(c.folder, c.entry), 30, 30, Plum);
    if (*c.cutsceneFolder)
        writePng(tree.file(c.cutsceneFolder, c.entry), 30, 30, Teal);
    // The two files differ in colour, so a box fed from the other folder would fail its centre
    // check.
    drive::chooseListEntry({Desk, c.list}, c.entry);
    EXPECT_TRUE(visible(c.box.form, c.box.name));
    EXPECT_EQ(centre(c.box), Plum);
    // Counts the visible boxes of the whole window, including the two logo boxes that no case here
    // fills. With the case's own box known to be visible, a total of 1 means that no neighbour was
    // touched.
    int shown = 0;
    for (std::string_view box : {"sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "hb1", "hb2", "hb3", "sp1", "sp2", "sp3",
                                 "sp4", "hp", "map", "logos", "logoh"})
        shown += visible(BanPick, box);
    EXPECT_EQ(shown, 1);
    if (*c.cutsceneFolder) {
        EXPECT_TRUE(visible(Cutscene, c.cutsceneBox.name));
        EXPECT_EQ(centre(c.cutsceneBox), Teal);
    }
}

// The rectangles restate the layout of the forms, so moving a box there means changing its row
// here. They are not quite regular: sb6 sits one pixel lower than the other survivor bans. An
// entry must exist in the list it is chosen from.
INSTANTIATE_TEST_SUITE_P(
    , EverySlot,
    ::testing::Values(SlotCase{"bans1z", "zqj作曲家", "surban", {BanPick, "sb1", 1388, 568, 41, 41}, "", {}},
                      SlotCase{"bans2z", "csj慈善家", "surban", {BanPick, "sb2", 1334, 568, 41, 41}, "", {}},
                      SlotCase{"bans3z", "js1祭司", "surban", {BanPick, "sb3", 1279, 568, 41, 41}, "", {}},
                      SlotCase{"bans4z", "zss咒术师", "surban", {BanPick, "sb4", 1227, 568, 41, 41}, "", {}},
                      SlotCase{"bans5z", "zqj作曲家", "surban", {BanPick, "sb5", 1172, 568, 41, 41}, "", {}},
                      SlotCase{"bans6z", "ys医生", "surban", {BanPick, "sb6", 1116, 569, 41, 41}, "", {}},
                      SlotCase{"banh1z", "akg爱哭鬼", "hunban", {BanPick, "hb1", 14, 571, 36, 36}, "", {}},
                      SlotCase{"banh2z", "bb26号守卫", "hunban", {BanPick, "hb2", 67, 571, 36, 36}, "", {}},
                      SlotCase{"banh3z", "zz蜘蛛", "hunban", {BanPick, "hb3", 120, 571, 36, 36}, "", {}},
                      SlotCase{"picks1z", "kj空军", "surhalf", {BanPick, "sp1", 0, 620, 140, 144}, "surBig",
                               {Cutscene, "sur1", 24, 240, 344, 456}},
                      SlotCase{"picks2z", "js2教授", "surhalf", {BanPick, "sp2", 145, 620, 140, 144}, "surBig",
                               {Cutscene, "sur2", 304, 160, 344, 456}},
                      SlotCase{"picks3z", "yb佣兵", "surhalf", {BanPick, "sp3", 289, 620, 140, 144}, "surBig",
                               {Cutscene, "sur3", 816, 160, 344, 456}},
                      SlotCase{"picks4z", "ys医生", "surhalf", {BanPick, "sp4", 433, 620, 140, 144}, "surBig",
                               {Cutscene, "sur4", 1024, 240, 344, 456}},
                      SlotCase{"pickhz", "hd红蝶", "hunhalf", {BanPick, "hp", 1008, 620, 280, 144}, "hunBig",
                               {Cutscene, "hun", 528, 0, 416, 560}},
                      SlotCase{"地图选择", "红教堂", "map", {BanPick, "map", 534, 687, 360, 123}, "", {}}));

// No search box takes part: the choice itself loads the picture. The cutscene boxes must all stay
// hidden, as the map has no picture there.
TEST_F(BanPickSlots, TheMapHasOnlyItsList) {
    writePng(tree.file("map", "湖景村"), 30, 30, Plum);
    drive::chooseListEntry({Desk, "地图选择"}, "湖景村");
    EXPECT_TRUE(visible(BanPick, "map"));
    for (std::string_view box : {"sur1", "sur2", "sur3", "sur4", "hun"})
        EXPECT_FALSE(visible(Cutscene, box)) << box;
}

// The map's box reaches under the fourth pick's: a map picture as wide as its box,
// chosen after the pick, must not cover the pick.
TEST_F(BanPickSlots, TheFourthPickLiesAboveTheMap) {
    // Both pictures fill their boxes. The pick covers x 433 to 573 and y 620 to 764, the map x 534
    // to 894 and y 687 to 810, so (560, 700) is in both, while (714, 748) is the map's centre,
    // well clear of the pick.
    writePng(tree.file("surhalf", "ys医生"), 140, 144, Teal);
    writePng(tree.file("map", "红教堂"), 360, 123, Plum);
    drive::chooseListEntry({Desk, "picks4z"}, "ys医生");
    drive::chooseListEntry({Desk, "地图选择"}, "红教堂");
    EXPECT_EQ(pixelAt(BanPick, 560, 700), Teal);  // in both boxes
    EXPECT_EQ(pixelAt(BanPick, 714, 748), Plum);  // the map's own part
}

// A character the fixed lists do not hold yet: its name typed into the list's field
// reads the picture dropped into the folder, for a ban and for both halves of a pick.
TEST_F(BanPickSlots, ANameTypedIntoAListFieldShowsItsPicture) {
    writePng(tree.file("surban", "newchar"), 41, 41, Plum);
    type("bans1z", "newchar");
    // The name was typed into the list's own field, but Enter is pressed in the search box beside
    // it, which loads whatever text the list holds.
    enter("bans11");
    EXPECT_TRUE(visible(BanPick, "sb1"));
    EXPECT_EQ(centre(sb1), Plum);

    const Box sp1{BanPick, "sp1", 0, 620, 140, 144};
    const Box sur1{Cutscene, "sur1", 24, 240, 344, 456};
    // The colours are swapped against the ban above, and the two halves differ, so neither result
    // can come from another of the files.
    writePng(tree.file("surhalf", "新角色"), 100, 100, Teal);
    writePng(tree.file("surBig", "新角色"), 100, 100, Plum);
    type("picks1z", "新角色");
    enter("picks11");
    EXPECT_EQ(centre(sp1), Teal);
    EXPECT_EQ(centre(sur1), Plum);
}

// The parameter is the text typed into the list's field.
class SeparatorInAListField : public BanPickSlots, public ::testing::WithParamInterface<const char*> {};

// No entry holds a separator, so a text with one reads the empty entry (folder + ".png",
// present here) and never a file outside the folder.
TEST_P(SeparatorInAListField, ReadsTheEmptyEntry) {
    // Plum marks files that must not be shown. Seen from pic/surban, one step up leads to
    // pic/secret.png and two steps up to secret.png in the root, so both parent forms have a real
    // file to hit.
    for (const fs::path& outside : {tree.root() / "secret.png", tree.root() / "pic" / "secret.png"})
        writePng(outside, 41, 41, Plum);
    // This one lies below the folder, not outside it; a separator rules the text out all the same.
    writePng(tree.file("surban", "sub/secret"), 41, 41, Plum);
    // Teal stands for the empty entry, so the colour at the end tells which file was read, and a
    // refused text cannot be mistaken for a load that found nothing.
    writePng(tree.file("surban", ""), 41, 41, Teal);
    type("bans1z", GetParam());
    enter("bans11");
    EXPECT_TRUE(visible(BanPick, "sb1"));
    EXPECT_EQ(centre(sb1), Teal);
}

// Both kinds of slash are tried, at the start, in the middle and at the end of the text.
INSTANTIATE_TEST_SUITE_P(, SeparatorInAListField,
                         ::testing::Values("..\\..\\secret", "../../secret", "..\\secret", "../secret", "sub/secret",
                                           "sub\\secret", "secret\\", "/secret"));

}  // namespace
}  // namespace desk_test
