// Team logos by side, and the ban/pick reset.

#include "desk_test_support.h"

namespace desk_test {
namespace {

// Place and size of a logo box on an overlay, in pixels. They are written out here so that a test
// can look at what is really drawn there and not just at the box's properties.
struct Box {
    std::string_view form;
    std::string_view name;
    int x, y, width, height;
};
// The centre of this box is (45 + 40, 1 + 40) = (85, 41), the point that the reset test further
// down samples directly.
constexpr Box banPickLogos{BanPick, "logos", 45, 1, 80, 80};
constexpr Box banPickLogoh{BanPick, "logoh", 1328, 1, 80, 80};
constexpr Box cutsceneLogos{Cutscene, "logos", 40, 706, 104, 104};
constexpr Box cutsceneLogoh{Cutscene, "logoh", 1288, 706, 104, 104};

// Fixture with one solid-coloured logo per team, Plum for home and Teal for away, so a single
// pixel tells whose logo a box shows. Tests choose logos through the desk buttons and check both
// the stored picture bytes and the drawn colour.
class TeamLogos : public StartedProgram {
protected:
    void SetUp() override {
        // The base set-up comes first because the file tree and the running windows are needed by
        // the lines below.
        StartedProgram::SetUp();
        homeLogo = tree.root() / "logos" / "home.png";
        awayLogo = tree.root() / "logos" / "away.png";
        writePng(homeLogo, 64, 64, Plum);
        writePng(awayLogo, 64, 64, Teal);
        // Sampled before a logo is chosen, so these are the colours seen when nothing is drawn in
        // the boxes. The order matters, since tests pick entries by index: 0 is the survivor box
        // on the ban/pick overlay and 2 the one on the cutscene.
        for (const Box* box : {&banPickLogos, &banPickLogoh, &cutsceneLogos, &cutsceneLogoh})
            background.push_back(centre(*box));
    }
    // A fitted logo sits in the middle of its box, so the centre shows the logo's colour whatever
    // scale was used.
    static Rgb centre(const Box& box) { return pixelAt(box.form, box.x + box.width / 2, box.y + box.height / 2); }
    static void chooseLogo(std::string_view button, const std::optional<fs::path>& file) {
        // The answer is set before the click that opens the dialog; no file stands for a cancelled
        // dialog.
        drive::answerNextFileDialog(file ? std::optional<std::string>(file->string()) : std::nullopt);
        click(button);
    }
    // Returns the bytes as a string so they compare directly with a file's contents; a box without
    // a picture gives an empty string.
    static std::string picture(std::string_view form, std::string_view box) {
        const rt::PictureBytes bytes = rt::readProperty({form, box}, rt::Picture);
        return {bytes.begin(), bytes.end()};
    }
    static void chooseHome(const std::optional<fs::path>& file) { chooseLogo("换主场队伍LOGO", file); }
    static void chooseAway(const std::optional<fs::path>& file) { chooseLogo("换客场队伍LOGO", file); }

    fs::path homeLogo, awayLogo;
    std::vector<Rgb> background;  // logos, logoh on the ban/pick overlay, then on the cutscene
};

TEST_F(TeamLogos, ALogoGoesToItsTeamsSideOnBothOverlays) {
    chooseHome(homeLogo);
    EXPECT_EQ(picture(Desk, "logo1"), readBytes(homeLogo));
    EXPECT_TRUE(visible(BanPick, "logos"));
    EXPECT_TRUE(visible(Cutscene, "logos"));
    EXPECT_EQ(centre(banPickLogos), Plum);
    EXPECT_EQ(centre(cutsceneLogos), Plum);
    // Away has no logo yet, so the hunter boxes must stay hidden instead of being shown empty.
    EXPECT_FALSE(visible(BanPick, "logoh"));
    EXPECT_FALSE(visible(Cutscene, "logoh"));
}

TEST_F(TeamLogos, TheDialogIsSetUpForEveryChoice) {
    chooseAway(awayLogo);
    // The fields can still be read after the dialog has closed, which lets the test check how it
    // was set up and which file it returned.
    const rt::FileDialogFields fields = rt::readProperty({Desk, "通用对话框1"}, rt::Dialog);
    EXPECT_EQ(fields.title, "打开图片文件");
    EXPECT_EQ(fields.filter, "所有文件");
    EXPECT_EQ(fields.filterIndex, 2);
    EXPECT_EQ(fields.fileName, awayLogo.string());
    // Cancelling must also empty the file name left by the first choice, or the earlier path would
    // look like a new answer.
    chooseAway(std::nullopt);
    EXPECT_EQ(rt::readProperty({Desk, "通用对话框1"}, rt::Dialog).fileName, "");
}

TEST_F(TeamLogos, AfterASwapALogoGoesToTheNewSideOnlyAndTheOtherSideKeepsItsPicture) {
    chooseHome(homeLogo);
    click("swap");  // Home now plays Hunter
    EXPECT_EQ(centre(banPickLogoh), Plum);
    EXPECT_EQ(centre(cutsceneLogoh), Plum);
    // This choice may write the survivor boxes alone. The hunter boxes still show Plum from the
    // swap, so a write to both sides would turn them Teal.
    chooseAway(awayLogo);  // Away now plays Survivor
    EXPECT_EQ(centre(banPickLogos), Teal);
    EXPECT_EQ(centre(cutsceneLogos), Teal);
    EXPECT_EQ(centre(banPickLogoh), Plum);
    EXPECT_EQ(centre(cutsceneLogoh), Plum);
}

// A chosen path is a Linux path: a folder named "back\slash" is no pair of folders, and
// the file that the chooser named is the one shown, also when "back/slash" exists too.
TEST_F(TeamLogos, ALogoInAFolderWhoseNameHoldsABackslashIsShown) {
    // The escaped literal holds a single backslash, which on Linux is an ordinary character in a
    // folder's name.
    const fs::path chosen = tree.root() / "logos" / "back\\slash" / "logo.png";
    writePng(chosen, 64, 64, Plum);
    chooseHome(chosen);
    EXPECT_EQ(picture(Desk, "logo1"), readBytes(chosen));
    EXPECT_EQ(centre(banPickLogos), Plum);
    EXPECT_EQ(centre(cutsceneLogos), Plum);

    // A decoy in the other colour: if the backslash were turned into a separator, the second
    // choice would find this file and the centre would be Teal.
    writePng(tree.root() / "logos" / "back" / "slash" / "logo.png", 64, 64, Teal);
    chooseHome(chosen);
    EXPECT_EQ(centre(banPickLogos), Plum);
}

// Cancelling must not take a logo off the air.
TEST_F(TeamLogos, ACancelledDialogKeepsTheLogoEverywhere) {
    // The panel is opened first so that the score overlays are loaded and receive the logo as
    // well.
    click("打开比分面板");
    chooseHome(homeLogo);
    // The dialog now returns an empty file name, which has to be taken as no change and not as a
    // logo that failed to load.
    chooseHome(std::nullopt);
    EXPECT_EQ(picture(Desk, "logo1"), readBytes(homeLogo));
    EXPECT_EQ(picture(SurvivorScore, "logo"), readBytes(homeLogo));
    EXPECT_EQ(centre(banPickLogos), Plum);
    EXPECT_EQ(centre(cutsceneLogos), Plum);
}

TEST_F(TeamLogos, ACancelledFirstChoiceShowsNoLogoBox) {
    chooseAway(std::nullopt);
    EXPECT_EQ(picture(Desk, "logo2"), "");
    EXPECT_FALSE(visible(BanPick, "logoh"));
    EXPECT_FALSE(visible(Cutscene, "logoh"));
}

// The file is described by a function because the folder it goes into exists only while a test is
// running; make creates what the case needs and returns the path to choose.
struct BadLogo {
    const char* what;
    std::function<fs::path(const fs::path& root)> make;
};

class BadLogos : public TeamLogos, public ::testing::WithParamInterface<BadLogo> {};

// Whatever the file, the program goes on and shows no picture.
TEST_P(BadLogos, ShowNothingAndBreakNothing) {
    // A good logo is shown first, so the bad file has to take it away; starting from empty boxes,
    // a program that ignored the choice would pass too.
    chooseHome(homeLogo);
    const fs::path file = GetParam().make(tree.root());
    chooseHome(file);
    // Back to the colour sampled at set-up: unlike a cancelled dialog, a file that cannot be shown
    // removes the earlier logo.
    EXPECT_EQ(centre(banPickLogos), background[0]);
    EXPECT_EQ(centre(cutsceneLogos), background[2]);
    // Choosing a good file again proves that the failed load left the program able to show
    // pictures.
    chooseHome(homeLogo);
    EXPECT_EQ(centre(banPickLogos), Plum);
}

INSTANTIATE_TEST_SUITE_P(
    , BadLogos,
    ::testing::Values(
        BadLogo{"missing", [](const fs::path& root) { return root / "nowhere" / "logo.png"; }},
        BadLogo{"folder",
                [](const fs::path& root) {
                    // The path exists and ends in .png, so a check of existence or extension alone
                    // would accept it.
                    fs::create_directories(root / "a-folder.png");
                    return root / "a-folder.png";
                }},
        BadLogo{"text",
                [](const fs::path& root) {
                    writeBytes(root / "notes.png", "not a picture at all");
                    return root / "notes.png";
                }},
        BadLogo{"empty",
                [](const fs::path& root) {
                    writeBytes(root / "empty.png", "");
                    return root / "empty.png";
                }},
        BadLogo{"truncated",
                [](const fs::path& root) {
                    writePng(root / "whole.png", 300, 300, Teal);
                    const std::string whole = readBytes(root / "whole.png");
                    // Keeping the first half gives a file that begins like a real PNG and then
                    // stops in the middle, so the fault appears after decoding has begun.
                    writeBytes(root / "cut.png", std::string_view(whole).substr(0, whole.size() / 2));
                    return root / "cut.png";
                }},
        BadLogo{"damaged",
                [](const fs::path& root) {
                    writePng(root / "whole.png", 64, 64, Teal);
                    std::string bytes = readBytes(root / "whole.png");
                    // A PNG starts with an 8-byte signature and a 25-byte header chunk, 33 bytes
                    // in all. Starting at 40 leaves those intact, so the damage is met in later
                    // chunks. XOR with a nonzero value is certain to change each byte it touches.
                    for (std::size_t i = 40; i < bytes.size(); i += 7)
                        bytes[i] = char(bytes[i] ^ 0x5A);
                    writeBytes(root / "damaged.png", bytes);
                    return root / "damaged.png";
                }},
        BadLogo{"oversized header",
                [](const fs::path& root) {
                    // A PNG header claiming 100000x100000 pixels, with no data behind it.
                    writePng(root / "small.png", 1, 1, Teal);
                    std::string bytes = readBytes(root / "small.png");
                    // PNG stores numbers with the high byte first: 0x000186A0 is 65536 + 34304 +
                    // 160 = 100000. The casts are needed because 0x86 and 0xA0 may not fit a plain
                    // char in a braced list.
                    const char side[4] = {0x00, 0x01, char(0x86), char(0xA0)};
                    // Width is at offset 16, after the signature (8), the chunk length (4) and the
                    // chunk type (4); height follows at 20.
                    bytes.replace(16, 4, side, 4);
                    bytes.replace(20, 4, side, 4);
                    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from
                    // offset 12, and is stored right behind them at 29. Without a matching one, a
                    // decoder could reject the file for its checksum before it ever considers the
                    // size.
                    const std::uint32_t crc = crc32(std::string_view(bytes).substr(12, 17));
                    const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
                    bytes.replace(29, 4, crcBytes, 4);
                    writeBytes(root / "huge.png", bytes);
                    return root / "huge.png";
                }}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so "oversized header" has to become
        // "oversized_header".
        std::string name = info.param.what;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST_F(TeamLogos, ALargeLogoIsFittedIntoTheBoxes) {
    const fs::path big = tree.root() / "big.png";
    // The picture is far larger than the 80 and 104 pixel boxes, so it has to be scaled down on
    // both overlays.
    writePng(big, 3000, 3000, Teal);
    chooseHome(big);
    EXPECT_EQ(centre(banPickLogos), Teal);
    EXPECT_EQ(centre(cutsceneLogos), Teal);
}

TEST_F(TeamLogos, WithBothScoreOverlaysLoadedTheScoreLogosFollowTheSides) {
    click("打开比分面板");
    // The assertions stop the test here if a window is absent, since the picture checks below need
    // both.
    ASSERT_TRUE(rt::isWindowLoaded(SurvivorScore));
    ASSERT_TRUE(rt::isWindowLoaded(HunterScore));
    chooseHome(homeLogo);
    EXPECT_EQ(picture(SurvivorScore, "logo"), readBytes(homeLogo));
    // Home plays survivor, so the hunter overlay stays empty until the away logo is chosen.
    EXPECT_EQ(picture(HunterScore, "logo"), "");
    chooseAway(awayLogo);
    EXPECT_EQ(picture(HunterScore, "logo"), readBytes(awayLogo));
}

TEST_F(TeamLogos, WithOneScoreOverlayLoadedNeitherScoreLogoIsWritten) {
    click("打开比分面板");
    drive::closeByCloseBox(HunterScore);
    ASSERT_FALSE(rt::isWindowLoaded(HunterScore));
    chooseHome(homeLogo);
    // The score overlays are handled as a pair: with one closed, the open one gets no logo either,
    // while the ban/pick overlay is still updated.
    EXPECT_EQ(picture(SurvivorScore, "logo"), "");
    EXPECT_EQ(centre(banPickLogos), Plum);
}

// Fixture that fills the desk with both the things a reset must clear and those it must keep, then
// checks the two groups together.
class BanPickReset : public StartedProgram {
protected:
    void loadEverything() {
        // The files come first because each Enter below searches them. The short texts are the
        // beginnings of the file names, so "zqj" finds zqj作曲家.
        writePng(tree.file("surban", "zqj作曲家"), 30, 30, Plum);
        writePng(tree.file("hunban", "hd红蝶"), 30, 30, Plum);
        writePng(tree.file("surhalf", "kj空军"), 30, 30, Plum);
        writePng(tree.file("hunhalf", "hd红蝶"), 30, 30, Plum);
        writePng(tree.file("map", "红教堂"), 30, 30, Teal);
        for (const char* box : {"bans11", "bans22", "bans33", "bans44", "bans55", "bans66"})
            typeAndEnter(box, "zqj");
        for (const char* box : {"banh11", "banh22", "banh33", "pickh"})
            typeAndEnter(box, "hd");
        for (const char* box : {"picks11", "picks22", "picks33", "picks44"})
            typeAndEnter(box, "kj");
        // From here on the state is what the reset must preserve. The map is Teal while the other
        // pictures are Plum, so its pixel cannot be mistaken for one of theirs.
        drive::chooseListEntry({Desk, "地图选择"}, "红教堂");
        typeAndEnter("mtn", "Home");
        // Enter in ms1 also copies the name to sn1, which is where the check looks for it.
        typeAndEnter("ms1", "alice");
        rt::writeProperty({BanPick, "sx"}, rt::Text, "5");
    }
    void expectResetState() {
        for (const char* box : {"banh11", "banh22", "banh33", "bans11", "bans22", "bans33", "bans44", "bans55",
                                "bans66", "pickh", "picks11", "picks22", "picks33", "picks44"})
            EXPECT_EQ(text(Desk, box), "") << box;
        for (const char* list : {"bans1z", "banh2z", "picks3z", "pickhz"})
            EXPECT_EQ(text(Desk, list), "") << list;
        for (const char* box : {"sp1", "sp2", "sp3", "sp4", "sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "hb1", "hb2",
                                "hb3", "hp"})
            EXPECT_FALSE(visible(BanPick, box)) << box;
        for (const char* box : {"sur1", "sur2", "sur3", "sur4", "hun"})
            EXPECT_FALSE(visible(Cutscene, box)) << box;
        // The checks above cover what is cleared or hidden; those from here on cover what has to
        // survive the reset.
        EXPECT_TRUE(visible(BanPick, "map"));
        EXPECT_EQ(pixelAt(BanPick, 534 + 180, 687 + 61), Teal);
        EXPECT_EQ(text(Desk, "地图选择"), "红教堂");
        EXPECT_TRUE(visible(BanPick, "Tarvok"));
        EXPECT_TRUE(visible(BanPick, "id5"));
        EXPECT_EQ(text(BanPick, "sur"), "Home");
        EXPECT_EQ(text(BanPick, "sn1"), "alice");
        EXPECT_EQ(text(BanPick, "sx"), "5");
        EXPECT_EQ(text(Desk, "nowm"), "求生者");
    }
};

TEST_F(BanPickReset, ClearsSearchBoxesAndHidesBanAndPickBoxesOnly) {
    loadEverything();
    click("重置");
    expectResetState();
    // A second press meets boxes that are already empty and hidden, and must leave the same state.
    click("重置");
    expectResetState();
}

TEST_F(BanPickReset, ALoadAfterTheResetShowsOnlyThatSlot) {
    loadEverything();
    click("重置");
    // Loading one slot must not bring back pictures from before the reset, so slot 1 is checked as
    // hidden on both overlays.
    typeAndEnter("picks22", "kj");
    EXPECT_TRUE(visible(BanPick, "sp2"));
    EXPECT_TRUE(visible(Cutscene, "sur2"));
    EXPECT_FALSE(visible(BanPick, "sp1"));
    EXPECT_FALSE(visible(Cutscene, "sur1"));
    EXPECT_EQ(pixelAt(BanPick, 145 + 70, 620 + 72), Plum);
}

TEST_F(BanPickReset, LeavesTheTeamLogosShown) {
    const fs::path logo = tree.root() / "home.png";
    writePng(logo, 64, 64, Plum);
    drive::answerNextFileDialog(logo.string());
    click("换主场队伍LOGO");
    click("重置");
    EXPECT_TRUE(visible(BanPick, "logos"));
    EXPECT_EQ(pixelAt(BanPick, 85, 41), Plum);
}

}  // namespace
}  // namespace desk_test
