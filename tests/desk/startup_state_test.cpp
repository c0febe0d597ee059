// What the operator sees right after start-up, before any action.

#include <algorithm>
#include <array>

#include "desk_test_support.h"

namespace desk_test {
namespace {

using StartupState = StartedProgram;

// The start values are inverted, with left and top beyond the offsets measured here and right and
// bottom below zero, so the first differing pixel sets all four. A single pixel at (4,0) gives
// left 4 and right 5, hence a width of 1.
struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right/bottom exclusive
    // The first recorded pixel makes right at least 1, so testing this one field is enough.
    bool empty() const { return right < 0; }
};

// Where the box's pixels differ between shown and hidden: the extent of its drawing.
Extent drawnExtent(std::string_view box, int x, int y, int width, int height) {
    // The box must be visible on entry, because this first pass records what it looks like when
    // shown. Pixels are stored row by row, so (i, j) is at j * width + i.
    std::vector<Rgb> shown;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            shown.push_back(pixelAt(BanPick, x + i, y + j));
    rt::writeProperty({BanPick, box}, rt::Visible, false);
    // The overlay has to process the change before its pixels are read again, or both passes would
    // see the same drawing.
    drive::pump();
    Extent extent;
    // A picture pixel with the same colour as the background behind it does not count as drawn.
    // The result can therefore be smaller than the picture's area, and callers should test bounds
    // rather than exact sizes.
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            if (pixelAt(BanPick, x + i, y + j) != shown[std::size_t(j * width + i)]) {
                extent.left = std::min(extent.left, i);
                extent.top = std::min(extent.top, j);
                extent.right = std::max(extent.right, i + 1);
                extent.bottom = std::max(extent.bottom, j + 1);
            }
    // The box is shown again so that a later measurement or check finds the overlay as it was.
    rt::writeProperty({BanPick, box}, rt::Visible, true);
    drive::pump();
    return extent;
}

TEST_F(StartupState, BuiltInLogosAreDrawnFittedAndCentredInTheirBoxes) {
    // Tarvok 80x72: the 639x639 logo fits as 72x72 at (4,0).
    const Extent tarvok = drawnExtent("Tarvok", 744, 619, 80, 72);
    ASSERT_FALSE(tarvok.empty());
    // The fitted logo spans 4 to 4 + 72 = 76. Requiring 36, half its size, rejects a logo drawn
    // far too small while leaving room for pixels that match the background.
    EXPECT_GE(tarvok.left, 4);
    EXPECT_LE(tarvok.right, 76);
    EXPECT_GE(tarvok.right - tarvok.left, 36);
    EXPECT_GE(tarvok.bottom - tarvok.top, 36);

    // id5 128x56: the 145x81 logo fits as 100x56 at (14,0).
    const Extent id5 = drawnExtent("id5", 584, 632, 128, 56);
    ASSERT_FALSE(id5.empty());
    // The height decides the scale: 56 / 81 of 145 is about 100, which leaves 14 on either side of
    // the 128, so the drawing ends by 114.
    EXPECT_GE(id5.left, 14);
    EXPECT_LE(id5.right, 114);
    EXPECT_GE(id5.right - id5.left, 50);
}

TEST_F(StartupState, OnlyTheTwoBuiltInLogoBoxesAreShown) {
    // The logo boxes belong here too: they stay hidden until a team's logo is chosen.
    for (std::string_view box : {"sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "hb1", "hb2", "hb3", "sp1", "sp2",
                                 "sp3", "sp4", "hp", "map", "logos", "logoh"})
        EXPECT_FALSE(visible(BanPick, box)) << box;
    EXPECT_TRUE(visible(BanPick, "Tarvok"));
    EXPECT_TRUE(visible(BanPick, "id5"));
    for (std::string_view box : {"sur1", "sur2", "sur3", "sur4", "hun", "logos", "logoh"})
        EXPECT_FALSE(visible(Cutscene, box)) << box;
}

TEST_F(StartupState, ScoreTextsAndSideCaptionsStartAsStored) {
    EXPECT_EQ(text(BanPick, "wlds"), "W0 L0 D0");
    EXPECT_EQ(text(BanPick, "wldh"), "W0 L0 D0");
    EXPECT_EQ(text(BanPick, "sx"), "0");
    EXPECT_EQ(text(BanPick, "hx"), "0");
    EXPECT_EQ(text(Desk, "nowm"), "求生者");
    EXPECT_EQ(text(Desk, "nowk"), "监管者");
    for (std::string_view label : {"sur", "hun", "sn1", "sn2", "sn3", "sn4", "hn"})
        EXPECT_EQ(text(BanPick, label), "") << label;
    EXPECT_EQ(text(Cutscene, "ts"), "");
    EXPECT_EQ(text(Cutscene, "th"), "");
}

TEST_F(StartupState, EveryDeskEditBoxAndListIsEmpty) {
    // The stated size must match the list: one name too many does not compile, while one too few
    // leaves an empty name at the end that would be looked up as a box.
    constexpr std::array<std::string_view, 31> editBoxes{
        "ms1",    "ms2",    "ms3",    "ms4",    "mh",     "ks1",    "ks2",     "ks3",     "ks4",     "kh",    "mtn",
        "ktn",    "sn1",    "sn2",    "sn3",    "sn4",    "hn",     "bans11",  "bans22",  "bans33",  "bans44",
        "bans55", "bans66", "banh11", "banh22", "banh33", "pickh",  "picks11", "picks22", "picks33", "picks44"};
    for (std::string_view box : editBoxes)
        EXPECT_EQ(text(Desk, box), "") << box;
    for (std::string_view list : {"bans1z", "banh3z", "picks4z", "pickhz", "地图选择"})
        EXPECT_EQ(text(Desk, list), "") << list;
}

TEST_F(StartupState, AllThreeOverlaysAreLoadedAndTheScoreWindowsAreNot) {
    for (std::string_view form : {Desk, BanPick, Cutscene, NameStrip})
        EXPECT_TRUE(rt::isWindowLoaded(form)) << form;
    // The literal is wrapped because the elements of a braced list in a range-for must share one
    // type, and the constants beside it are string views.
    for (std::string_view form : {std::string_view("ScorePanel"), SurvivorScore, HunterScore})
        EXPECT_FALSE(rt::isWindowLoaded(form)) << form;
}

}  // namespace
}  // namespace desk_test
