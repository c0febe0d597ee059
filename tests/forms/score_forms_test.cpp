// The score panel, the manual window and the two mirrored score windows.

#include <cstdlib>
#include <set>

#include "form_test_support.h"
#include "score/score_handlers.h"

namespace forms_test {
namespace {

using runtime::Align;

TEST(ScoreForms, PanelButtonsAreStoredUnderTheirCaptionsWithTheirHandlers) {
    const struct {
        const char* caption;
        // Left, top, width and height, in that order, inside the panel.
        Place place;
        HandlerFunction handler;
    } rows[] = {
        {"四跑", {24, 40, 128, 48}, score::onFourEscaped},
        {"三跑", {24, 104, 128, 48}, score::onThreeEscaped},
        {"平局", {160, 64, 104, 48}, score::onDraw},
        {"四抓", {272, 32, 120, 48}, score::onFourCaught},
        {"三抓", {272, 104, 120, 56}, score::onThreeCaught},
        {"大比分结算", {136, 176, 144, 40}, score::settleBigScore},
        {"总清零", {416, 24, 112, 64}, score::resetAllScores},
        {"打开手动控制面板", {416, 104, 112, 32}, score::openManualScoreWindow},
    };
    const FormDesc& panel = registeredForm("ScorePanel");
    // Together with the lookups below this rules out extra controls: eight different names are
    // found among exactly eight controls.
    EXPECT_EQ(panel.controls.size(), std::size(rows));
    for (const auto& row : rows) {
        // findControl goes by the stored name, so finding a button under its caption shows that
        // the two are equal here. The manual window's grid is different and has to be searched by
        // caption.
        const ControlDesc* button = findControl(panel, row.caption);
        ASSERT_NE(button, nullptr) << row.caption;
        EXPECT_EQ(button->kind, ControlKind::Button);
        EXPECT_EQ(button->caption, row.caption);
        EXPECT_EQ(placeOf(*button), row.place) << row.caption;
        EXPECT_TRUE(binds(button->onClick, row.handler)) << row.caption;
        // A button reacts to clicks only. The three other events are checked together, so a
        // failure here does not say which of them is bound.
        EXPECT_FALSE(button->onTextChanged || button->onKeyPress || button->onListEntryChosen);
    }
}

TEST(ScoreForms, ManualWindowHasSixteenCounterButtonsInTheirGrid) {
    const FormDesc& manual = registeredForm("ManualScoreWindow");
    // Sixteen grid buttons, four rows by four columns, and the one reset button checked at the
    // end.
    ASSERT_EQ(manual.controls.size(), 17u);
    // A caption is put together as team, figure and step, and the place comes from the column's x
    // and the row's y. The first column with the first row gives "主场胜+1" at (8, 8), and the last
    // column with the last row "客场小比分-1" at (352, 208).
    const struct {
        int x;
        const char* team;
        const char* step;
    } columns[] = {{8, "主场", "+1"}, {112, "主场", "-1"}, {248, "客场", "+1"}, {352, "客场", "-1"}};
    const struct {
        int y;
        const char* figure;
    } rowsOfGrid[] = {{8, "胜"}, {80, "平"}, {144, "负"}, {208, "小比分"}};

    std::set<std::string> captions;
    for (const auto& row : rowsOfGrid)
        for (const auto& column : columns) {
            const std::string caption = std::string(column.team) + row.figure + column.step;
            // The stored names are of no help here, so all controls are searched by caption. The
            // loop does not stop at a match, so if two controls shared a caption the last one
            // would be checked.
            const ControlDesc* button = nullptr;
            for (const ControlDesc& control : manual.controls)
                if (control.caption == caption)
                    button = &control;
            ASSERT_NE(button, nullptr) << caption;
            captions.insert(caption);
            EXPECT_EQ(button->kind, ControlKind::Button);
            EXPECT_NE(button->name, caption) << "stored names differ from the captions";
            EXPECT_EQ(placeOf(*button), (Place{column.x, row.y, 96, 48})) << caption;
            // All sixteen buttons share one handler, so this check cannot tell them apart; caption
            // and place do that.
            EXPECT_TRUE(binds(button->onClick, score::adjustCounter)) << caption;
        }
    EXPECT_EQ(captions.size(), 16u);

    // Unlike the grid buttons, this one is stored under its caption. It stands to the right of the
    // grid, whose last column ends at 352 + 96 = 448.
    const ControlDesc* reset = findControl(manual, "小比分清零");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->caption, "小比分清零");
    EXPECT_EQ(placeOf(*reset), (Place{464, 80, 104, 64}));
    EXPECT_TRUE(binds(reset->onClick, score::resetSmallScores));
}

// One row describes the same label in both windows. Only the place differs between them; caption,
// font height, weight and colour must agree.
struct ScoreLabelRow {
    const char* name;
    Place survivor;
    Place hunter;
    const char* caption;
    int height;
    int weight;
    runtime::Color colour;
};

// The windows mirror each other in order and not to the pixel, so both places are written out
// instead of one being worked out from the other. "ws", "ls" and "ds" run to the right at 216, 264
// and 314 in one window and to the left at 176, 120 and 61 in the other.
const ScoreLabelRow scoreLabels[] = {
    {"teamsn", {216, 0, 208, 64}, {40, 0, 208, 64}, "", 29, 400, runtime::Black},
    {"ws", {216, 72, 64, 72}, {176, 72, 64, 72}, "0", 56, 700, runtime::Black},
    {"ls", {264, 72, 64, 72}, {120, 72, 64, 72}, "0", 56, 700, runtime::Black},
    {"ds", {314, 72, 64, 72}, {61, 72, 64, 72}, "0", 56, 700, runtime::Black},
    {"ss", {384, 56, 72, 104}, {0, 56, 72, 104}, "0", 133, 700, runtime::Red},
    {"透明标签1", {232, 153, 32, 32}, {192, 153, 32, 32}, "胜", 29, 700, runtime::Black},
    {"透明标签2", {280, 153, 32, 32}, {136, 153, 32, 32}, "平", 29, 700, runtime::Black},
    {"透明标签3", {328, 153, 32, 32}, {80, 153, 32, 32}, "负", 29, 700, runtime::Black},
};

TEST(ScoreForms, ScoreWindowsAreMirrorImages) {
    const FormDesc& survivor = registeredForm("SurvivorScoreOverlay");
    const FormDesc& hunter = registeredForm("HunterScoreOverlay");
    for (const FormDesc* form : {&survivor, &hunter}) {
        // The logo and the eight labels in the table; a label added to a window needs a row there
        // and a higher count here.
        ASSERT_EQ(form->controls.size(), 9u) << form->name;
        const ControlDesc* logo = findControl(*form, "logo");
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->kind, ControlKind::PictureBox);
        EXPECT_TRUE(logo->visible);
        EXPECT_TRUE(logo->picture.empty());
        // The form's address tells which window the loop is at. In the hunter window the logo
        // moves to the other side and ends at 256 + 210 = 466, inside the form's width of 470.
        EXPECT_EQ(placeOf(*logo), form == &survivor ? (Place{0, 0, 210, 210}) : (Place{256, 0, 210, 210}));
        for (const ControlDesc& control : form->controls)
            EXPECT_FALSE(hasAnyHandler(control)) << control.name;
    }
    for (const ScoreLabelRow& row : scoreLabels)
        for (const FormDesc* form : {&survivor, &hunter}) {
            // Sixteen pairs of window and label run through the same checks, and this line tells
            // which pair a failure belongs to.
            SCOPED_TRACE(form->name + " " + row.name);
            const ControlDesc* control = findControl(*form, row.name);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->kind, ControlKind::TransparentLabel);
            EXPECT_EQ(placeOf(*control), form == &survivor ? row.survivor : row.hunter);
            EXPECT_EQ(control->caption, row.caption);
            EXPECT_TRUE(control->visible);
            EXPECT_EQ(control->align, Align::Center);
            EXPECT_TRUE(control->textColor == row.colour);
            EXPECT_EQ(control->font.face, "黑体");
            EXPECT_EQ(control->font.height, row.height);
            EXPECT_EQ(control->font.weight, row.weight);
            // These last five font values are the same for every label, so they stand here and not
            // in the table.
            EXPECT_EQ(control->font.charset, 134);
            EXPECT_EQ(control->font.pitchAndFamily, 0x31);
            EXPECT_EQ(control->font.outPrecision, 3);
            EXPECT_EQ(control->font.clipPrecision, 2);
            EXPECT_EQ(control->font.quality, 1);
        }
}

// Each figure stands over its fixed caption: wins over 胜, draws over 平, losses over 负.
TEST(ScoreForms, EachFigureIsCentredOverItsCaption) {
    for (const char* window : {"SurvivorScoreOverlay", "HunterScoreOverlay"}) {
        const FormDesc& form = registeredForm(window);
        const std::pair<const char*, const char*> pairs[] = {{"ws", "透明标签1"}, {"ls", "透明标签2"}, {"ds", "透明标签3"}};
        for (const auto& [figure, caption] : pairs) {
            const ControlDesc* f = findControl(form, figure);
            const ControlDesc* c = findControl(form, caption);
            // Both pointers are read just below, so a missing label has to end the test here.
            ASSERT_TRUE(f && c);
            const int figureCentre = f->x + f->width / 2;
            const int captionCentre = c->x + c->width / 2;
            // The tolerance is as tight as the layout allows. In the hunter window "ds" has its
            // centre at 61 + 32 = 93 and its caption at 80 + 16 = 96, a difference of 3; in the
            // survivor window the same pair gives 346 and 344.
            EXPECT_LE(std::abs(figureCentre - captionCentre), 3) << window << " " << figure;
        }
    }
}

}  // namespace
}  // namespace forms_test
