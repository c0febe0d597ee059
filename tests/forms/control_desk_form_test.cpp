// The desk: its 88 controls, their group boxes, lists and handlers.

#include <map>
#include <set>

#include "app/program_run.h"
#include "desk/desk_handlers.h"
#include "form_test_support.h"
#include "forms/lists/character_lists.h"

namespace forms_test {
namespace {

// Goes through registeredForm on every call, so each test also works when it is run alone.
const FormDesc& desk() { return registeredForm("ControlDesk"); }

TEST(ControlDeskForm, HoldsEightyEightControlsOfTheGivenKinds) {
    // Reading a kind that never occurred inserts a zero, which is what the check for transparent
    // labels relies on. The expected counts, 8 + 12 + 31 + 15 + 19 + 2 + 1, add up to 88, so
    // together with the size check they leave no room for a control of another kind.
    std::map<ControlKind, int> count;
    for (const ControlDesc& control : desk().controls)
        ++count[control.kind];
    EXPECT_EQ(desk().controls.size(), 88u);
    EXPECT_EQ(count[ControlKind::GroupBox], 8);
    EXPECT_EQ(count[ControlKind::Label], 12);
    EXPECT_EQ(count[ControlKind::EditBox], 31);
    EXPECT_EQ(count[ControlKind::ComboBox], 15);
    EXPECT_EQ(count[ControlKind::Button], 19);
    EXPECT_EQ(count[ControlKind::PictureBox], 2);
    EXPECT_EQ(count[ControlKind::FileDialog], 1);
    EXPECT_EQ(count[ControlKind::TransparentLabel], 0);
}

TEST(ControlDeskForm, EveryControlIsVisibleAndStartsWithItsStoredText) {
    for (const ControlDesc& control : desk().controls) {
        EXPECT_TRUE(control.visible) << control.name;
        // These kinds start empty; the other kinds may carry a stored text, and two of those are
        // checked by name after the loop.
        if (control.kind == ControlKind::EditBox || control.kind == ControlKind::ComboBox ||
            control.kind == ControlKind::PictureBox) {
            EXPECT_EQ(control.caption, "") << control.name;
        }
    }
    EXPECT_EQ(findControl(desk(), "nowm")->caption, "求生者");
    EXPECT_EQ(findControl(desk(), "nowk")->caption, "监管者");
}

// Group boxes come before the controls in them, and every such control fits inside.
TEST(ControlDeskForm, ControlsLieInsideTheirGroupBoxes) {
    // The members add up to 70. With the 8 group boxes that makes 78 of the 88 controls, so 10 lie
    // directly on the window and belong to no group.
    const std::map<std::string, int> membersPerGroup = {{"分组框2", 11}, {"分组框3", 11}, {"分组框1", 19},
                                                         {"分组框5", 12}, {"分组框6", 6},  {"分组框7", 8},
                                                         {"分组框8", 2},  {"分组框4", 1}};
    std::map<std::string, const ControlDesc*> groupsSeen;
    std::map<std::string, int> members;
    // A single pass in stored order checks the order too: a group is entered in groupsSeen only
    // when it is reached, so a control stored before its group finds nothing and the assertion
    // stops the test.
    for (const ControlDesc& control : desk().controls) {
        if (control.kind == ControlKind::GroupBox) {
            // Group boxes are not nested; each one lies directly on the window.
            EXPECT_TRUE(control.container.empty()) << control.name;
            groupsSeen[control.name] = &control;
            continue;
        }
        if (control.container.empty())
            continue;
        ++members[control.container];
        const auto group = groupsSeen.find(control.container);
        ASSERT_NE(group, groupsSeen.end()) << control.name << " before its group " << control.container;
        EXPECT_GE(control.x, 0) << control.name;
        EXPECT_GE(control.y, 0) << control.name;
        // A member's place is measured from its group's corner, so it is compared with the group's
        // size alone. For ms1 that is 54 + 98 = 152 against a width of 272.
        EXPECT_LE(control.x + control.width, group->second->width) << control.name;
        EXPECT_LE(control.y + control.height, group->second->height) << control.name;
    }
    // Comparing whole maps also catches a control moved from one group to another, which could
    // still fit inside its new box.
    EXPECT_EQ(members, membersPerGroup);
}

// With an empty container the place is measured from the window. There, swap runs from 295 to 391,
// between 分组框2, which ends at 277, and 分组框3, which starts at 414.
TEST(ControlDeskForm, PlacesThatDifferFromTheirNeighbours) {
    const struct {
        const char* name;
        const char* container;
        Place place;
    } rows[] = {
        {"分组框2", "", {5, 8, 272, 168}},       {"分组框3", "", {414, 8, 272, 176}},
        {"nowm", "分组框2", {163, 115, 96, 32}},  {"nowk", "分组框3", {170, 120, 72, 24}},
        {"ms1", "分组框2", {54, 27, 98, 20}},     {"mh", "分组框2", {52, 136, 100, 20}},
        {"swap", "", {295, 80, 96, 27}},         {"nsn24", "分组框1", {200, 67, 24, 24}},
        {"nsn21", "分组框1", {104, 71, 24, 24}},  {"bans22", "分组框5", {112, 14, 96, 24}},
        {"bans66", "分组框5", {517, 16, 88, 24}}, {"bans6z", "分组框5", {520, 48, 88, 20}},
        {"banh33", "分组框6", {214, 13, 95, 20}}, {"banh3z", "分组框6", {216, 40, 96, 20}},
        {"pickhz", "分组框8", {8, 40, 96, 20}},   {"地图选择", "分组框4", {8, 16, 120, 20}},
        {"logo2", "", {1039, 151, 64, 64}},      {"版权信息", "", {1072, 344, 56, 32}},
        {"换客场队伍LOGO", "", {1035, 103, 72, 32}},
    };
    for (const auto& row : rows) {
        const ControlDesc* control = findControl(desk(), row.name);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(placeOf(*control), row.place) << row.name;
        EXPECT_EQ(control->container, row.container) << row.name;
    }
}

TEST(ControlDeskForm, LineupSwapCaptionsNameTheirTargetPosition) {
    int swaps = 0;
    for (const ControlDesc& control : desk().controls) {
        // Picks names made of "nsn" and two digits. The last digit is the caption: nsn24 shows "4"
        // and therefore stands at x = 104 + 32 * 3 = 200.
        if (control.name.size() != 5 || control.name.rfind("nsn", 0) != 0)
            continue;
        ++swaps;
        EXPECT_EQ(control.caption, control.name.substr(4)) << control.name;
        EXPECT_EQ(control.width, 24);
        EXPECT_EQ(control.height, 24);
        // Columns by caption: x = 104, 136, 168, 200 for "1" to "4".
        EXPECT_EQ(control.x, 104 + 32 * (control.caption[0] - '1')) << control.name;
    }
    // Four positions with three possible targets each make 12. The count also keeps the test from
    // passing when no name matches the pattern.
    EXPECT_EQ(swaps, 12);
}

TEST(ControlDeskForm, ListsHoldTheEntriesOfTheirKind) {
    // The sizes include the empty last entry, so the lists hold 39, 25 and 8 names. Adding a name
    // to a list means raising its number here.
    ASSERT_EQ(forms::survivorList().size(), 40u);
    ASSERT_EQ(forms::hunterList().size(), 26u);
    ASSERT_EQ(forms::mapList().size(), 9u);
    for (const auto* entries : {&forms::survivorList(), &forms::hunterList(), &forms::mapList()}) {
        EXPECT_EQ(entries->back(), "");
        // A set drops repeated entries, so equal sizes prove that no entry occurs twice.
        EXPECT_EQ(std::set<std::string>(entries->begin(), entries->end()).size(), entries->size());
    }
    std::map<std::string, int> perKind;
    for (const ControlDesc& control : desk().controls) {
        if (control.kind != ControlKind::ComboBox) {
            EXPECT_TRUE(control.entries.empty()) << control.name;
            continue;
        }
        const std::string& n = control.name;
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        const bool survivor = n.rfind("bans", 0) == 0 || n.rfind("picks", 0) == 0;
        const bool hunter = n.rfind("banh", 0) == 0 || n == "pickhz";
        // A name that fits neither prefix group falls through to "map", so a combo box with an
        // unforeseen name is compared with the map list and raises the map count above 1.
        const char* kind = survivor ? "survivor" : hunter ? "hunter" : "map";
        ++perKind[kind];
        const auto& expected = survivor ? forms::survivorList() : hunter ? forms::hunterList() : forms::mapList();
        EXPECT_EQ(control.entries, expected) << n;
    }
    // The 10 survivor lists are six bans and four picks, the 4 hunter lists three bans and one
    // pick. With the map list they make the 15 combo boxes counted above.
    EXPECT_EQ(perKind, (std::map<std::string, int>{{"survivor", 10}, {"hunter", 4}, {"map", 1}}));
    EXPECT_NE(findControl(desk(), "地图选择"), nullptr);
}

// What each control's events run; every control not named here has no handler.
struct Bound {
    // A field left null is a claim too: that event must have no handler.
    HandlerFunction click = nullptr;
    HandlerFunction textChanged = nullptr;
    HandlerFunction keyPress = nullptr;
    HandlerFunction listEntry = nullptr;
};

// Builds the full table of expected bindings by control name. Indexing creates a row on first use,
// so each block sets only the events it cares about and the rest stay null.
std::map<std::string, Bound> expectedHandlers() {
    std::map<std::string, Bound> bound;
    for (const char* n : {"ms1", "ms2", "ms3", "ms4", "mh", "ks1", "ks2", "ks3", "ks4", "kh"})
        bound[n].keyPress = desk::onRosterEnter;
    bound["mtn"].keyPress = desk::setTeamName;
    bound["ktn"].keyPress = desk::setTeamName;
    for (const char* n : {"sn1", "sn2", "sn3", "sn4", "hn"})
        bound[n].textChanged = desk::onLineupChanged;
    for (const char* n : {"nsn12", "nsn13", "nsn14", "nsn21", "nsn23", "nsn24", "nsn31", "nsn32", "nsn34", "nsn41",
                          "nsn42", "nsn43"})
        bound[n].click = desk::swapLineup;
    // Search boxes are the only controls here with two bound events, one for changed text and one
    // for key presses.
    for (const char* n : {"bans11", "bans22", "bans33", "bans44", "bans55", "bans66", "banh11", "banh22", "banh33",
                          "picks11", "picks22", "picks33", "picks44", "pickh"}) {
        bound[n].textChanged = desk::onSearchBoxChanged;
        bound[n].keyPress = desk::onSearchBoxEnter;
    }
    for (const char* n : {"bans1z", "bans2z", "bans3z", "bans4z", "bans5z", "bans6z", "banh1z", "banh2z", "banh3z",
                          "picks1z", "picks2z", "picks3z", "picks4z", "pickhz", "地图选择"})
        bound[n].listEntry = desk::onListEntryChosen;
    bound["swap"].click = desk::swapSides;
    bound["一键关闭"].click = app::openCloseConfirm;
    bound["重置"].click = desk::resetBanPick;
    bound["换主场队伍LOGO"].click = desk::setTeamLogo;
    bound["换客场队伍LOGO"].click = desk::setTeamLogo;
    bound["打开比分面板"].click = desk::openScorePanel;
    bound["版权信息"].click = app::openCredits;
    return bound;
}

// Checks both directions: a given function must be the one bound, and a null one demands an empty
// handler.
void expectBinding(const runtime::Handler& handler, HandlerFunction expected, const std::string& what) {
    if (expected)
        EXPECT_TRUE(binds(handler, expected)) << what;
    else
        EXPECT_FALSE(handler) << what;
}

TEST(ControlDeskForm, EveryEventRunsItsHandlerAndNoOtherIsBound) {
    const std::map<std::string, Bound> bound = expectedHandlers();
    // The terms follow the blocks of expectedHandlers in order and make 65. A name listed in two
    // blocks would share one row and leave the map smaller than the sum.
    EXPECT_EQ(bound.size(), 10u + 2 + 5 + 12 + 14 + 15 + 7);
    int checked = 0;
    for (const ControlDesc& control : desk().controls) {
        const auto found = bound.find(control.name);
        // A control missing from the table is compared with an empty Bound, so a handler on it
        // fails the test.
        const Bound expected = found == bound.end() ? Bound{} : found->second;
        checked += found != bound.end();
        expectBinding(control.onClick, expected.click, control.name + " click");
        expectBinding(control.onTextChanged, expected.textChanged, control.name + " text changed");
        expectBinding(control.onKeyPress, expected.keyPress, control.name + " key press");
        expectBinding(control.onListEntryChosen, expected.listEntry, control.name + " list entry");
    }
    // Catches a table name that matches no control: the loop over the controls would never reach
    // that row, and checked would stay below 65.
    EXPECT_EQ(checked, int(bound.size()));
}

}  // namespace
}  // namespace forms_test
