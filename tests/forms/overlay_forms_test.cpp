// The three broadcast overlays: every label's place, size, caption and font, and
// every picture box's place, size and visibility at load.

#include "form_test_support.h"

namespace forms_test {
namespace {

using runtime::Align;

// Window and name together identify a label, since sn1 to sn4 and hn occur in two of the overlays.
struct LabelRow {
    const char* window;
    const char* name;
    Place place;
    const char* caption;
    const char* face;
    int height;
    int weight;
    Align align;
};

// Holds every label of the three overlays, 11, 2 and 5 of them. The last but one test counts these
// rows, so a label added to an overlay needs a row here as well.
const LabelRow labels[] = {
    {"BanPickOverlay", "sur", {288, 3, 296, 48}, "", "微软雅黑", 29, 700, Align::Center},
    {"BanPickOverlay", "hun", {864, 3, 296, 48}, "", "微软雅黑", 29, 700, Align::Center},
    {"BanPickOverlay", "wlds", {368, 45, 152, 32}, "W0 L0 D0", "微软雅黑", 19, 400, Align::Center},
    {"BanPickOverlay", "wldh", {928, 46, 152, 32}, "W0 L0 D0", "微软雅黑", 19, 400, Align::Center},
    {"BanPickOverlay", "sx", {600, 7, 48, 64}, "0", "@微软雅黑", 56, 700, Align::Left},
    {"BanPickOverlay", "hx", {805, 6, 48, 64}, "0", "@微软雅黑", 56, 700, Align::Left},
    {"BanPickOverlay", "sn1", {-2, 767, 144, 40}, "", "黑体", 24, 700, Align::Center},
    {"BanPickOverlay", "sn2", {144, 767, 144, 40}, "", "黑体", 24, 700, Align::Center},
    {"BanPickOverlay", "sn3", {287, 767, 144, 40}, "", "黑体", 24, 700, Align::Center},
    {"BanPickOverlay", "sn4", {434, 767, 144, 40}, "", "黑体", 24, 700, Align::Center},
    {"BanPickOverlay", "hn", {1015, 767, 280, 40}, "", "黑体", 24, 700, Align::Center},
    {"CutsceneOverlay", "ts", {240, 712, 344, 56}, "", "微软雅黑", 56, 700, Align::Center},
    {"CutsceneOverlay", "th", {832, 712, 344, 56}, "", "微软雅黑", 56, 700, Align::Center},
    {"NameStripOverlay", "sn1", {112, 480, 152, 32}, "", "微软雅黑", 20, 700, Align::Center},
    {"NameStripOverlay", "sn2", {376, 440, 152, 32}, "", "微软雅黑", 20, 700, Align::Center},
    {"NameStripOverlay", "hn", {648, 376, 160, 32}, "", "微软雅黑", 20, 700, Align::Center},
    {"NameStripOverlay", "sn3", {942, 442, 152, 32}, "", "微软雅黑", 20, 700, Align::Center},
    {"NameStripOverlay", "sn4", {1171, 480, 152, 32}, "", "微软雅黑", 20, 700, Align::Center},
};

// Picture boxes have neither caption nor font to compare; what differs among them besides the
// place is whether they are visible at load.
struct BoxRow {
    const char* window;
    const char* name;
    Place place;
    bool visible;
};

// Holds 19 boxes for BanPickOverlay and 7 for CutsceneOverlay; NameStripOverlay has none. Only
// Tarvok and id5 are visible at load.
const BoxRow boxes[] = {
    {"BanPickOverlay", "sb1", {1388, 568, 41, 41}, false},   {"BanPickOverlay", "sb2", {1334, 568, 41, 41}, false},
    {"BanPickOverlay", "sb3", {1279, 568, 41, 41}, false},   {"BanPickOverlay", "sb4", {1227, 568, 41, 41}, false},
    {"BanPickOverlay", "sb5", {1172, 568, 41, 41}, false},   {"BanPickOverlay", "sb6", {1116, 569, 41, 41}, false},
    {"BanPickOverlay", "hb1", {14, 571, 36, 36}, false},     {"BanPickOverlay", "hb2", {67, 571, 36, 36}, false},
    {"BanPickOverlay", "hb3", {120, 571, 36, 36}, false},    {"BanPickOverlay", "sp1", {0, 620, 140, 144}, false},
    {"BanPickOverlay", "sp2", {145, 620, 140, 144}, false},  {"BanPickOverlay", "sp3", {289, 620, 140, 144}, false},
    {"BanPickOverlay", "sp4", {433, 620, 140, 144}, false},  {"BanPickOverlay", "hp", {1008, 620, 280, 144}, false},
    {"BanPickOverlay", "map", {534, 687, 360, 123}, false},  {"BanPickOverlay", "logos", {45, 1, 80, 80}, false},
    {"BanPickOverlay", "logoh", {1328, 1, 80, 80}, false},   {"BanPickOverlay", "Tarvok", {744, 619, 80, 72}, true},
    {"BanPickOverlay", "id5", {584, 632, 128, 56}, true},    {"CutsceneOverlay", "sur1", {24, 240, 344, 456}, false},
    {"CutsceneOverlay", "sur2", {304, 160, 344, 456}, false}, {"CutsceneOverlay", "sur3", {816, 160, 344, 456}, false},
    {"CutsceneOverlay", "sur4", {1024, 240, 344, 456}, false}, {"CutsceneOverlay", "hun", {528, 0, 416, 560}, false},
    {"CutsceneOverlay", "logos", {40, 706, 104, 104}, false}, {"CutsceneOverlay", "logoh", {1288, 706, 104, 104}, false},
};

TEST(OverlayForms, TransparentLabelsAsStored) {
    for (const LabelRow& row : labels) {
        const ControlDesc* control = findControl(registeredForm(row.window), row.name);
        ASSERT_NE(control, nullptr) << row.window << " " << row.name;
        // Adds the window and label name to every failure below, so the single checks need no
        // message of their own. The assertion above comes before it and therefore prints the names
        // itself.
        SCOPED_TRACE(std::string(row.window) + " " + row.name);
        EXPECT_EQ(control->kind, ControlKind::TransparentLabel);
        EXPECT_EQ(placeOf(*control), row.place);
        EXPECT_EQ(control->caption, row.caption);
        EXPECT_TRUE(control->visible);
        EXPECT_EQ(control->align, row.align);
        EXPECT_TRUE(control->textColor == runtime::Black);
        const runtime::Font& font = control->font;
        EXPECT_EQ(font.face, row.face);
        EXPECT_EQ(font.height, row.height);
        EXPECT_EQ(font.weight, row.weight);
        EXPECT_EQ(font.charset, 134);
        // The expected value depends on the face: 0x31 for 黑体 and 0x22 for the others, including
        // the face that starts with "@". The string_view makes this a comparison of text, not of
        // pointers.
        EXPECT_EQ(font.pitchAndFamily, std::string_view(row.face) == "黑体" ? 0x31 : 0x22);
        // These three values, like the charset, are the same for every label, so they are not
        // columns of the table.
        EXPECT_EQ(font.outPrecision, 3);
        EXPECT_EQ(font.clipPrecision, 2);
        EXPECT_EQ(font.quality, 1);
    }
}

TEST(OverlayForms, PictureBoxesAsStoredAndOnlyTheBuiltInLogosShown) {
    for (const BoxRow& row : boxes) {
        const ControlDesc* control = findControl(registeredForm(row.window), row.name);
        ASSERT_NE(control, nullptr) << row.window << " " << row.name;
        EXPECT_EQ(control->kind, ControlKind::PictureBox) << row.name;
        EXPECT_EQ(placeOf(*control), row.place) << row.window << " " << row.name;
        EXPECT_EQ(control->visible, row.visible) << row.window << " " << row.name;
        // Holds for the two visible boxes as well: no description carries a picture of its own.
        EXPECT_TRUE(control->picture.empty()) << row.name;
    }
}

// Works together with the two tests above. They prove that every row has its control; the equal
// count here proves that no control is left without a row. This needs each name to occur once per
// window in the tables.
TEST(OverlayForms, HoldNothingButTheseControlsAndNoHandlers) {
    for (const char* window : {"BanPickOverlay", "CutsceneOverlay", "NameStripOverlay"}) {
        std::size_t rows = 0;
        // Each comparison adds 0 or 1, so rows ends as the number of table rows for this window:
        // 11 + 19 = 30 for BanPickOverlay, 2 + 7 = 9 for CutsceneOverlay and 5 for
        // NameStripOverlay.
        for (const LabelRow& row : labels)
            rows += std::string_view(row.window) == window;
        for (const BoxRow& row : boxes)
            rows += std::string_view(row.window) == window;
        const FormDesc& form = registeredForm(window);
        EXPECT_EQ(form.controls.size(), rows) << window;
        for (const ControlDesc& control : form.controls) {
            EXPECT_FALSE(hasAnyHandler(control)) << window << " " << control.name;
            // No overlay control lies in a group box, so the places in both tables are measured
            // from the window.
            EXPECT_TRUE(control.container.empty()) << window << " " << control.name;
        }
    }
}

// Labels are drawn beneath every child window, so the order only matters among boxes:
// the built-in logos and the fourth pick, which the map's box reaches into, lie above the map.
TEST(OverlayForms, BoxesThatTheMapReachesIntoLieAboveIt) {
    const FormDesc& form = registeredForm("BanPickOverlay");
    // findControl returns a pointer into form.controls, so subtracting the start of the array
    // gives the position in stored order. The name must exist in the form, because a null pointer
    // has no such position.
    auto index = [&](std::string_view name) { return findControl(form, name) - form.controls.data(); };
    // The map covers x 534 to 894 and y 687 to 810. The fourth pick reaches x 573 and y 764, so
    // they share a strip 39 wide; Tarvok ends at y 691 and id5 at y 688, so these overlap it by 4
    // rows and 1 row. A later position in the list means lying further up, hence the greater
    // index.
    for (const char* box : {"Tarvok", "id5", "sp4"})
        EXPECT_GT(index(box), index("map")) << box;
}

}  // namespace
}  // namespace forms_test
