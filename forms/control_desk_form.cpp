// The operator's window: rosters, line-up, sides, bans, picks, map, logos and the
// buttons that open the other windows. Rows are in tab order.

#include "app/program_run.h"
#include "assets/builtin_pictures.h"
#include "desk/desk_handlers.h"
#include "forms/control_rows.h"
#include "forms/form_builders.h"
#include "forms/lists/character_lists.h"

namespace forms {

using namespace rows;

namespace {

// The handler finds the line-up position by the box's name, so a name absent from the position
// table would make its key presses do nothing. Typing alone leaves the line-up as it is; the
// handler acts on key code 13 only.
runtime::ControlDesc rosterBox(std::string name, Rect place) {
    runtime::ControlDesc box = editBox(std::move(name), place);
    box.onKeyPress = desk::onRosterEnter;
    return box;
}

// setTeamName tells the teams apart by the names mtn and ktn and ignores a key press from any
// other box.
runtime::ControlDesc teamNameBox(std::string name, Rect place) {
    runtime::ControlDesc box = editBox(std::move(name), place);
    box.onKeyPress = desk::setTeamName;
    return box;
}

// Bound to the text change and not to a key press, because refills, swaps and the side swap write
// these boxes from code, and those writes must reach the overlays just as typing does.
runtime::ControlDesc lineupBox(std::string name, Rect place) {
    runtime::ControlDesc box = editBox(std::move(name), place);
    box.onTextChanged = desk::onLineupChanged;
    return box;
}

// Takes two handlers, one for each change of the text and one for key presses; both find the slot
// by this box's name.
runtime::ControlDesc searchBox(std::string name, Rect place) {
    runtime::ControlDesc box = editBox(std::move(name), place);
    box.onTextChanged = desk::onSearchBoxChanged;
    box.onKeyPress = desk::onSearchBoxEnter;
    return box;
}

runtime::ControlDesc list(std::string name, Rect place, const std::vector<std::string>& entries) {
    runtime::ControlDesc box = comboBox(std::move(name), place, entries);
    box.onListEntryChosen = desk::onListEntryChosen;
    return box;
}

// swapLineup reads the two positions from the digits in the name; the caption is only for the
// operator. The name nsn23 with caption "3" exchanges sn2 and sn3.
runtime::ControlDesc lineupSwap(std::string name, int x, int y, std::string caption) {
    return button(std::move(name), {x, y, 24, 24}, std::move(caption), desk::swapLineup);
}

// The group name must be the one given to the group box pushed just before. Places in the rows
// count from the group's corner, not the window's: banh11 has x 8 in a group that starts at x 160.
void add(std::vector<runtime::ControlDesc>& controls, const std::string& group,
         std::initializer_list<runtime::ControlDesc> rowsOfGroup) {
    // Elements of an initializer list are const and cannot be moved out, so the rows are passed on
    // by const reference. Appending them in order keeps the tab order.
    for (const runtime::ControlDesc& control : rowsOfGroup)
        controls.push_back(in(group, control));
}

}  // namespace

// Builds only a description of the window; registerAllForms hands it to the runtime. The control
// names are what ties it to the desk handlers, which look controls up by these strings, so a name
// changed here must be changed there too.
runtime::FormDesc controlDeskForm() {
    runtime::FormDesc form;
    form.name = "ControlDesk";
    form.title = "后台";
    form.x = 50;
    form.y = 50;
    form.width = 1135;
    form.height = 410;
    form.frame = runtime::Frame::FixedSingle;
    form.background = runtime::DefaultBackground;
    form.icon = assets::programIcon();
    form.onCreated = ControlDesk::onCreated;
    // One stray click on the title bar must not end a broadcast: the close box asks
    // first, as 一键关闭 does.
    form.onCloseRequested = app::openCloseConfirm;

    // One list of survivors serves ten combo boxes (six bans, four picks) and one list of hunters
    // serves four (three bans, one pick).
    const std::vector<std::string>& survivors = survivorList();
    const std::vector<std::string>& hunters = hunterList();
    auto& c = form.controls;

    // The Home roster, team name and side caption.
    c.push_back(groupBox("分组框2", {5, 8, 272, 168}, "主场队伍选手id"));
    // The caption of nowm is live state and not mere decoration: starting as "求生者", it makes Home
    // the survivor side until the first swap. It must match survivorCaption exactly, since any
    // other text counts as hunter. 标签3 bears the same text but is just a heading.
    add(c, "分组框2",
        {
            label("标签3", {8, 24, 56, 24}, "求生者"),
            rosterBox("ms1", {54, 27, 98, 20}),
            rosterBox("ms2", {53, 52, 99, 20}),
            rosterBox("ms3", {53, 79, 99, 20}),
            rosterBox("ms4", {53, 107, 99, 20}),
            label("标签4", {8, 132, 48, 24}, "监管者"),
            rosterBox("mh", {52, 136, 100, 20}),
            label("标签7", {160, 24, 88, 16}, "队伍名"),
            teamNameBox("mtn", {168, 48, 88, 24}),
            label("标签2", {163, 88, 40, 24}, "当前:"),
            label("nowm", {163, 115, 96, 32}, "求生者"),
        });

    // The Away roster, team name and side caption.
    c.push_back(groupBox("分组框3", {414, 8, 272, 176}, "客场队伍选手id"));
    // nowk has to start opposite to nowm. The side swap merely exchanges the two captions, so
    // equal ones would stay equal and put both teams on one side.
    add(c, "分组框3",
        {
            label("标签6", {8, 24, 56, 24}, "求生者"),
            rosterBox("ks1", {54, 27, 98, 20}),
            rosterBox("ks2", {53, 52, 99, 20}),
            rosterBox("ks3", {53, 79, 99, 20}),
            rosterBox("ks4", {53, 107, 99, 20}),
            label("标签5", {8, 132, 48, 24}, "监管者"),
            rosterBox("kh", {52, 136, 100, 20}),
            label("标签1", {168, 24, 88, 16}, "队伍名"),
            teamNameBox("ktn", {168, 48, 88, 24}),
            label("标签8", {170, 88, 80, 24}, "当前:"),
            label("nowk", {170, 120, 72, 24}, "监管者"),
        });

    // Stands in the gap between the rosters: the Home group ends at x 277, the button runs from
    // 295 to 391, and the Away group starts at 414.
    c.push_back(button("swap", {295, 80, 96, 27}, "换边", desk::swapSides));

    // The current line-up and its twelve swaps; a swap's caption names its target position.
    c.push_back(groupBox("分组框1", {696, 16, 240, 192}, "当前选手"));
    // The swaps form a grid: the row is the source position, and the columns near x 104, 136, 168
    // and 200 are targets 1 to 4. The gap in each row is the position itself. nsn13 and nsn31
    // exchange the same two boxes and differ in which is written first.
    add(c, "分组框1",
        {
            label("标签9", {9, 21, 80, 24}, "求生者"),
            lineupBox("sn1", {16, 44, 80, 20}),
            lineupBox("sn2", {16, 71, 80, 20}),
            lineupBox("sn3", {16, 102, 80, 20}),
            lineupBox("sn4", {16, 131, 80, 20}),
            label("标签10", {11, 160, 48, 16}, "监管者"),
            lineupBox("hn", {56, 158, 80, 20}),
            lineupSwap("nsn12", 136, 40, "2"),
            lineupSwap("nsn13", 168, 40, "3"),
            lineupSwap("nsn14", 200, 40, "4"),
            lineupSwap("nsn21", 104, 71, "1"),
            lineupSwap("nsn23", 168, 69, "3"),
            lineupSwap("nsn24", 200, 67, "4"),
            lineupSwap("nsn31", 104, 100, "1"),
            lineupSwap("nsn32", 136, 99, "2"),
            lineupSwap("nsn34", 200, 99, "4"),
            lineupSwap("nsn41", 104, 129, "1"),
            lineupSwap("nsn42", 136, 128, "2"),
            lineupSwap("nsn43", 168, 128, "3"),
        });

    // Search boxes and lists of the ban and pick slots, and the map.
    c.push_back(groupBox("分组框5", {8, 272, 616, 80}, "ban求生者"));
    // A search box doubles its digit and the list below it ends in z, so bans11 belongs with
    // bans1z. The hunter bans and survivor picks are named the same way.
    add(c, "分组框5",
        {
            searchBox("bans11", {8, 16, 96, 24}),
            list("bans1z", {8, 48, 96, 20}, survivors),
            searchBox("bans22", {112, 14, 96, 24}),
            list("bans2z", {112, 48, 96, 20}, survivors),
            searchBox("bans33", {216, 16, 96, 24}),
            list("bans3z", {216, 48, 96, 20}, survivors),
            searchBox("bans44", {320, 16, 96, 24}),
            list("bans4z", {320, 48, 96, 20}, survivors),
            searchBox("bans55", {424, 16, 88, 24}),
            list("bans5z", {424, 48, 88, 20}, survivors),
            searchBox("bans66", {517, 16, 88, 24}),
            list("bans6z", {520, 48, 88, 20}, survivors),
        });

    c.push_back(groupBox("分组框6", {160, 184, 328, 80}, "ban监管者"));
    add(c, "分组框6",
        {
            searchBox("banh11", {8, 16, 88, 20}),
            list("banh1z", {8, 40, 88, 20}, hunters),
            searchBox("banh22", {105, 14, 95, 20}),
            list("banh2z", {104, 40, 96, 20}, hunters),
            searchBox("banh33", {214, 13, 95, 20}),
            list("banh3z", {216, 40, 96, 20}, hunters),
        });

    c.push_back(groupBox("分组框7", {630, 272, 440, 80}, "pick求生者"));
    add(c, "分组框7",
        {
            searchBox("picks11", {8, 16, 96, 20}),
            list("picks1z", {8, 48, 96, 20}, survivors),
            searchBox("picks22", {112, 16, 96, 20}),
            list("picks2z", {112, 48, 96, 20}, survivors),
            searchBox("picks33", {216, 16, 96, 20}),
            list("picks3z", {216, 48, 96, 20}, survivors),
            searchBox("picks44", {320, 16, 96, 20}),
            list("picks4z", {320, 48, 96, 20}, survivors),
        });

    c.push_back(groupBox("分组框8", {500, 190, 120, 72}, "pick监管者"));
    // The single hunter pick has no digit in its names, so code that builds control names from a
    // number would miss it.
    add(c, "分组框8",
        {
            searchBox("pickh", {8, 16, 96, 20}),
            list("pickhz", {8, 40, 96, 20}, hunters),
        });

    c.push_back(groupBox("分组框4", {8, 192, 144, 48}, "地图"));
    // The map has a list but no search box, which is why there are 15 lists and only 14 search
    // boxes: 6 + 3 + 4 + 1, and the map.
    add(c, "分组框4", {list("地图选择", {8, 16, 120, 20}, mapList())});

    // Directly on the window.
    c.push_back(button("一键关闭", {1036, 2, 88, 32}, "一键关闭", app::openCloseConfirm));
    c.push_back(button("重置", {960, 40, 128, 40}, "重置", desk::resetBanPick));
    // The handler goes by the control's name, not its caption, though here they are the same text.
    // A new caption changes nothing else, while a new name would make the click do nothing.
    c.push_back(button("换主场队伍LOGO", {952, 104, 72, 32}, "换主场队伍LOGO", desk::setTeamLogo));
    c.push_back(button("换客场队伍LOGO", {1035, 103, 72, 32}, "换客场队伍LOGO", desk::setTeamLogo));
    c.push_back(pictureBox("logo1", {952, 152, 64, 64}));
    c.push_back(pictureBox("logo2", {1039, 151, 64, 64}));
    // The click also copies team names and logos to the score overlays, since names and logos set
    // while those were not loaded had been skipped there.
    c.push_back(button("打开比分面板", {840, 224, 104, 40}, "打开比分面板", desk::openScorePanel));
    c.push_back(button("版权信息", {1072, 344, 56, 32}, "版权信息", app::openCredits));
    // One dialog serves both logo buttons. setTeamLogo writes its fields before each opening, so
    // none are set here.
    c.push_back(fileDialog("通用对话框1"));
    return form;
}

}  // namespace forms
