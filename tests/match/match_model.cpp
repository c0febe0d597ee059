/*
 * Works out the expected displays by applying each of the operator's actions to maps in memory.
 * Typing, editing keys and writes by code end in textChanged, which copies lineup names to labels
 * and moves the list beside a search box. A picture slot changes only when loadSlot or
 * placeTeamLogo fills it or a reset hides it, so a box may hold text whose picture is not loaded
 * yet. Score actions change the counters first and then write the labels from them. Which label
 * belongs to which team follows from homeSurvivor, so that flag must be right before anything is
 * written.
 */
#include "match_model.h"

#include <algorithm>
#include <utility>

#include "forms/lists/character_lists.h"
#include "match_text.h"

namespace match_test {

// Only the four survivor picks and the hunter pick fill the last two columns, so one load of such
// a row feeds two overlays from two folders. Absent names are empty strings, never null, because
// the code tests their first character.
const std::array<SlotRow, 15> slotRows{{
    {"bans11", "bans1z", ListKind::Survivor, "surban", "sb1", "", ""},
    {"bans22", "bans2z", ListKind::Survivor, "surban", "sb2", "", ""},
    {"bans33", "bans3z", ListKind::Survivor, "surban", "sb3", "", ""},
    {"bans44", "bans4z", ListKind::Survivor, "surban", "sb4", "", ""},
    {"bans55", "bans5z", ListKind::Survivor, "surban", "sb5", "", ""},
    {"bans66", "bans6z", ListKind::Survivor, "surban", "sb6", "", ""},
    {"banh11", "banh1z", ListKind::Hunter, "hunban", "hb1", "", ""},
    {"banh22", "banh2z", ListKind::Hunter, "hunban", "hb2", "", ""},
    {"banh33", "banh3z", ListKind::Hunter, "hunban", "hb3", "", ""},
    {"picks11", "picks1z", ListKind::Survivor, "surhalf", "sp1", "surBig", "sur1"},
    {"picks22", "picks2z", ListKind::Survivor, "surhalf", "sp2", "surBig", "sur2"},
    {"picks33", "picks3z", ListKind::Survivor, "surhalf", "sp3", "surBig", "sur3"},
    {"picks44", "picks4z", ListKind::Survivor, "surhalf", "sp4", "surBig", "sur4"},
    {"pickh", "pickhz", ListKind::Hunter, "hunhalf", "hp", "hunBig", "hun"},
    {"", "地图选择", ListKind::Map, "map", "map", "", ""},
}};

// The map case leaves the switch so that the last return covers it and every path returns a list.
const std::vector<std::string>& entriesOf(ListKind kind) {
    switch (kind) {
    case ListKind::Survivor: return forms::survivorList();
    case ListKind::Hunter: return forms::hunterList();
    case ListKind::Map: break;
    }
    return forms::mapList();
}

// Returns a reference, so callers both read and change the counter through it. Home is index 0 and
// Away index 1 in each array.
std::int32_t& Counters::of(Team team, Figure figure) {
    const int t = team == Team::Home ? 0 : 1;
    switch (figure) {
    case Figure::Wins: return wins[t];
    case Figure::Draws: return draws[t];
    case Figure::Losses: return losses[t];
    case Figure::Small: break;
    }
    return small[t];
}

namespace {

// Counters have no bound; past the 32-bit range they wrap.
void add(std::int32_t& counter, std::int32_t step) {
    // The sum is made unsigned because signed overflow is undefined. 2147483647 plus 1 gives
    // -2147483648, and a step of -1 becomes 4294967295, which takes one off.
    counter = std::int32_t(std::uint32_t(counter) + std::uint32_t(step));
}

std::string number(std::int32_t value) { return std::to_string(value); }

// The pointer leads into the constant table and is null for a box that is no search box. An empty
// name would match the map row, so callers pass real box names.
const SlotRow* rowOfSearchBox(const std::string& box) {
    for (const SlotRow& row : slotRows)
        if (box == row.searchBox) return &row;
    return nullptr;
}

bool isLineup(const std::string& box) {
    for (const char* name : lineupBoxes)
        if (box == name) return true;
    return false;
}

// Only A to Z change. Bytes of multi-byte characters lie outside that range and pass through, so
// Chinese entries are compared byte for byte.
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool beginsWith(const std::string& entry, const std::string& prefix) {
    if (prefix.size() > entry.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (asciiLower(entry[i]) != asciiLower(prefix[i])) return false;
    return true;
}

constexpr unsigned VkBack = 0x08, VkEnter = 13, VkEnd = 0x23, VkHome = 0x24, VkLeft = 0x25, VkRight = 0x27,
                   VkDelete = 0x2E;

}  // namespace

std::string record(const Counters& c, int team) {
    return "W" + number(c.wins[team]) + " L" + number(c.draws[team]) + " D" + number(c.losses[team]);
}

// Naming a key with [] is enough to create it, with empty text or a hidden slot. Everything on
// show from the start therefore has an entry, also while it is blank. The score overlays stay
// unloaded until openScorePanel.
Model::Model(const PictureTree& pictures) : pictures_(pictures) {
    for (const char* box : rosterBoxes) desk[box];
    for (const char* box : lineupBoxes) {
        desk[box];
        banPickLabels[box];
        nameStripLabels[box];
    }
    desk["mtn"];
    desk["ktn"];
    for (const SlotRow& row : slotRows) {
        if (*row.searchBox) desk[row.searchBox];
        desk[row.list];
        slots[std::string(BanPick) + "/" + row.box];
        if (*row.cutsceneBox) slots[std::string(Cutscene) + "/" + row.cutsceneBox];
    }
    for (const char* box : {"logos", "logoh"}) {
        slots[std::string(BanPick) + "/" + box];
        slots[std::string(Cutscene) + "/" + box];
    }
    banPickLabels["sur"];
    banPickLabels["hun"];
    banPickLabels["wlds"] = banPickLabels["wldh"] = "W0 L0 D0";
    banPickLabels["sx"] = banPickLabels["hx"] = "0";
    cutsceneLabels["ts"];
    cutsceneLabels["th"];
}

// Each element counts as one change of the text, so a search box moves its list after every
// character. If "a" matches an entry and "ax" matches none, the list stays on the entry that "a"
// found. A paste is passed as a single element and gives one change.
void Model::typed(const std::string& box, const std::vector<std::string>& characters) {
    EditBox& b = desk[box];
    for (const std::string& c : characters) {
        b.text.insert(b.caret, c);
        b.caret += c.size();
        textChanged(box);
    }
}

void Model::key(const std::string& box, unsigned virtualKey) {
    // The box's key-press handler runs first, then the box acts on the key itself.
    if (virtualKey == VkEnter) {
        // Enter in a roster box fills the lineup box of the same position from the team now
        // playing that side, not always from the box that got the key. With Home as survivor,
        // Enter in ks2 (i = 6, position 1) writes the text of ms2 into sn2, and Enter in mh (i =
        // 4) writes kh into hn.
        for (int i = 0; i < 10; ++i) {
            if (box != rosterBoxes[i]) continue;
            const int position = i % 5;
            const std::string lineup = lineupBoxes[position];
            const bool homeSource = position == 4 ? !homeSurvivor : homeSurvivor;
            codeWrite(lineup, desk[rosterBoxes[homeSource ? position : position + 5]].text);
        }
        if (box == "mtn") setTeamName(Team::Home);
        if (box == "ktn") setTeamName(Team::Away);
        // The picture comes from the list's text, not from the search text, so a search that
        // matched nothing loads whatever the list still holds.
        if (const SlotRow* row = rowOfSearchBox(box)) loadSlot(*row);
    }
    EditBox& b = desk[box];
    switch (virtualKey) {
    case VkLeft: b.caret = previousBoundary(b.text, b.caret); break;
    case VkRight: b.caret = nextBoundary(b.text, b.caret); break;
    case VkHome: b.caret = 0; break;
    case VkEnd: b.caret = b.text.size(); break;
    case VkBack:
        // At the start of the text Backspace removes nothing and must not count as a change;
        // otherwise a search box would move its list. Delete at the end follows the same rule.
        if (b.caret > 0) {
            const std::size_t from = previousBoundary(b.text, b.caret);
            b.text.erase(from, b.caret - from);
            b.caret = from;
            textChanged(box);
        }
        break;
    case VkDelete:
        if (b.caret < b.text.size()) {
            b.text.erase(b.caret, nextBoundary(b.text, b.caret) - b.caret);
            textChanged(box);
        }
        break;
    default: break;
    }
}

// An empty box only gets its caret reset. Without the early return an empty search box would move
// its list to the empty entry although no text changed.
void Model::cleared(const std::string& box) {
    EditBox& b = desk[box];
    b.caret = 0;
    if (b.text.empty()) return;
    b.text.clear();
    textChanged(box);
}

// Replaces the whole text, puts the caret at its end and has the same consequences as typing, even
// when the new text equals the old.
void Model::codeWrite(const std::string& box, const std::string& text) {
    desk[box] = EditBox{text, text.size()};
    textChanged(box);
}

// A box that is neither a lineup nor a search box, such as a roster box or a list's own field, has
// no consequences here.
void Model::textChanged(const std::string& box) {
    if (isLineup(box)) {
        banPickLabels[box] = desk[box].text;
        nameStripLabels[box] = desk[box].text;
    }
    if (const SlotRow* row = rowOfSearchBox(box)) {
        const std::string& text = desk[box].text;
        for (const std::string& entry : entriesOf(row->kind)) {
            // Every entry begins with an empty prefix, so empty text is matched against an empty
            // entry only. Otherwise the first matching entry wins, and with no match the list
            // keeps its text.
            if (text.empty() ? entry.empty() : beginsWith(entry, text)) {
                desk[row->list] = EditBox{entry, entry.size()};
                break;
            }
        }
    }
}

// Unlike a search, a choice in the list loads the picture at once. The search box keeps its own
// text.
void Model::listChosen(const std::string& list, const std::string& entry) {
    desk[list] = EditBox{entry, entry.size()};
    for (const SlotRow& row : slotRows)
        if (list == row.list) loadSlot(row);
}

// Looks the picture up at this moment, so a file replaced later does not change the slot until the
// row is loaded again. The slot turns visible even when there is no picture to show.
void Model::loadSlot(const SlotRow& row) {
    // The list's text names the file, also when typed into its field; a text with a
    // separator reads as the empty entry.
    std::string entry = desk[row.list].text;
    if (entry.find_first_of("/\\") != std::string::npos) entry.clear();
    slots[std::string(BanPick) + "/" + row.box] =
        Slot{true, pictures_.shows(row.folder, entry), std::string(row.folder) + "/" + entry + ".png"};
    if (*row.cutsceneBox)
        slots[std::string(Cutscene) + "/" + row.cutsceneBox] =
            Slot{true, pictures_.shows(row.cutsceneFolder, entry), std::string(row.cutsceneFolder) + "/" + entry + ".png"};
}

// The two digits of the button name are the positions: nsn12 swaps sn1 and sn2, as nsn21 does. The
// first text is copied beforehand because the first write overwrites it.
void Model::swapLineup(const std::string& button) {
    const std::string a = std::string("sn") + button[3];
    const std::string b = std::string("sn") + button[4];
    const std::string moved = desk[a].text;
    codeWrite(a, desk[b].text);
    codeWrite(b, moved);
}

// The name reaches the labels only from here, from openScorePanel or by a swap of sides, so typing
// alone leaves them as they were.
void Model::setTeamName(Team team) {
    const std::string& name = desk[team == Team::Home ? "mtn" : "ktn"].text;
    const bool survivorSide = plays(team, true);
    banPickLabels[survivorSide ? "sur" : "hun"] = name;
    cutsceneLabels[survivorSide ? "ts" : "th"] = name;
    writeScore(survivorSide, "teamsn", name);
}

// A write to an unloaded overlay is dropped. Nothing is lost by it, since openScorePanel fills a
// new overlay from the counters and the team names.
void Model::writeScore(bool survivorSide, const std::string& label, const std::string& text) {
    ScoreOverlay& overlay = scoreOverlay(survivorSide);
    if (overlay.loaded) overlay.labels[label] = text;
}

// The flag is flipped first because the roster choice, placeTeamLogo and placeScoreLogos all read
// it. After Home turns hunter, sn1 to sn4 come from ks1 to ks4 and hn from mh.
void Model::swapSides() {
    homeSurvivor = !homeSurvivor;
    codeWrite("hn", desk[homeSurvivor ? "kh" : "mh"].text);
    for (int i = 0; i < 4; ++i) codeWrite(lineupBoxes[i], desk[rosterBoxes[homeSurvivor ? i : i + 5]].text);
    // The labels trade places as they stand and are not rebuilt from the counters or the desk, so
    // a team name typed without Enter does not appear here.
    std::swap(banPickLabels["wlds"], banPickLabels["wldh"]);
    std::swap(banPickLabels["sx"], banPickLabels["hx"]);
    placeTeamLogo(Team::Home);
    placeTeamLogo(Team::Away);
    std::swap(banPickLabels["sur"], banPickLabels["hun"]);
    cutsceneLabels["ts"] = banPickLabels["sur"];
    cutsceneLabels["th"] = banPickLabels["hun"];
    // With either score overlay closed, the other one keeps its name, logo and figures through the
    // swap.
    if (survivorScore.loaded && hunterScore.loaded) {
        survivorScore.labels["teamsn"] = banPickLabels["sur"];
        hunterScore.labels["teamsn"] = banPickLabels["hun"];
        placeScoreLogos();
        for (const char* label : {"ss", "ws", "ls", "ds"})
            std::swap(survivorScore.labels[label], hunterScore.labels[label]);
    }
}

// Both overlays get the logo and become visible, even for a team that has chosen none; the slot
// then shows no picture.
void Model::placeTeamLogo(Team team) {
    const std::string box = plays(team, true) ? "logos" : "logoh";
    const Shows shows = team == Team::Home ? logoShows1 : logoShows2;
    const std::string source = team == Team::Home ? "the home logo" : "the away logo";
    slots[std::string(BanPick) + "/" + box] = Slot{true, shows, source};
    slots[std::string(Cutscene) + "/" + box] = Slot{true, shows, source};
}

// scoreOverlay(homeSurvivor) is the overlay of Home's present side. These overlays keep the file's
// bytes, while the slots keep its colour.
void Model::placeScoreLogos() {
    ScoreOverlay& home = scoreOverlay(homeSurvivor);
    ScoreOverlay& away = scoreOverlay(!homeSurvivor);
    if (home.loaded) home.logo = logo1;
    if (away.loaded) away.logo = logo2;
}

// The map row is left out, so its list and its picture stay.
void Model::resetBanPick() {
    for (const SlotRow& row : slotRows) {
        if (!*row.searchBox) continue;
        // Two separate changes: the blank makes sure the text differs before it is emptied. The
        // second write moves the list to its empty entry, if it has one.
        codeWrite(row.searchBox, " ");
        codeWrite(row.searchBox, "");
    }
    // Hiding a slot keeps its last picture and source. Logos in both overlays and the map stay
    // visible.
    for (auto& [name, slot] : slots)
        if (name.find("logo") == std::string::npos && name != std::string(BanPick) + "/map") slot.visible = false;
}

void Model::logoChosen(Team team, const std::vector<std::uint8_t>& bytes, Shows shows) {
    (team == Team::Home ? logo1 : logo2) = bytes;
    (team == Team::Home ? logoShows1 : logoShows2) = shows;
    placeTeamLogo(team);
    if (survivorScore.loaded && hunterScore.loaded) placeScoreLogos();
}

// Cancelling the chooser keeps the team's logo wherever it shows.
void Model::logoCancelled(Team) {}

// With the panel already open only the team names and logos are written again. A score overlay
// closed meanwhile does not come back until the panel itself has been closed and reopened.
void Model::openScorePanel() {
    if (!panelLoaded) {
        panelLoaded = true;
        // The counters start from 0 at the first opening only; a reopened panel goes on
        // from them and shows them everywhere.
        if (!panelOpenedBefore) counters = Counters{};
        panelOpenedBefore = true;
        for (ScoreOverlay* overlay : {&survivorScore, &hunterScore}) {
            if (overlay->loaded) continue;
            *overlay = ScoreOverlay{true, {{"teamsn", ""}, {"ss", "0"}, {"ws", "0"}, {"ls", "0"}, {"ds", "0"}}, {}};
        }
        // Replaces the zeros just set with the counters, and also refreshes an overlay that had
        // stayed open.
        rewriteScoreDisplays();
    }
    // The names come straight from the desk, so one typed without Enter appears now. The cutscene
    // labels are not touched.
    for (Team team : {Team::Home, Team::Away}) {
        const bool survivorSide = plays(team, true);
        const std::string& name = desk[team == Team::Home ? "mtn" : "ktn"].text;
        banPickLabels[survivorSide ? "sur" : "hun"] = name;
        writeScore(survivorSide, "teamsn", name);
    }
    placeScoreLogos();
}

void Model::rewriteScoreDisplays() {
    for (Team team : {Team::Home, Team::Away}) {
        showSmall(team);
        for (Figure figure : {Figure::Wins, Figure::Draws, Figure::Losses}) showFigure(team, figure);
        showRecord(team);
    }
}

// The small score stands in two places, on the score overlay if loaded and on the ban-pick overlay
// in any case.
void Model::showSmall(Team team) {
    const bool survivorSide = plays(team, true);
    const std::string text = number(counters.of(team, Figure::Small));
    writeScore(survivorSide, "ss", text);
    banPickLabels[survivorSide ? "sx" : "hx"] = text;
}

void Model::showFigure(Team team, Figure figure) {
    const char* label = figure == Figure::Wins ? "ws" : figure == Figure::Draws ? "ls" : "ds";
    writeScore(plays(team, true), label, number(counters.of(team, figure)));
}

void Model::showRecord(Team team) {
    banPickLabels[plays(team, true) ? "wlds" : "wldh"] = record(counters, team == Team::Home ? 0 : 1);
}

// Points go to sides, so the teams are found first: with Away as survivor, 三跑 gives Away 3 and
// Home 2. An unknown caption gives nothing.
void Model::roundResult(const std::string& caption) {
    const Team survivor = homeSurvivor ? Team::Home : Team::Away;
    const Team hunter = homeSurvivor ? Team::Away : Team::Home;
    int toSurvivor = 0, toHunter = 0;
    if (caption == "四跑") toSurvivor = 5;
    if (caption == "三跑") toSurvivor = 3, toHunter = 2;
    if (caption == "平局") toSurvivor = 2, toHunter = 2;
    if (caption == "三抓") toSurvivor = 2, toHunter = 3;
    if (caption == "四抓") toHunter = 5;
    // A side without points gets neither a new counter nor a rewritten label.
    if (toSurvivor) {
        add(counters.of(survivor, Figure::Small), toSurvivor);
        showSmall(survivor);
    }
    if (toHunter) {
        add(counters.of(hunter, Figure::Small), toHunter);
        showSmall(hunter);
    }
}

// The small scores decide one large result for each team. 7 to 5 for Home adds a win to Home and a
// loss to Away; equal scores, 0 to 0 included, add a draw to both.
void Model::settle() {
    Counters& c = counters;
    if (c.small[0] > c.small[1]) {
        add(c.wins[0], 1);
        add(c.losses[1], 1);
    } else if (c.small[0] < c.small[1]) {
        add(c.losses[0], 1);
        add(c.wins[1], 1);
    } else {
        add(c.draws[0], 1);
        add(c.draws[1], 1);
    }
    // Cleared after the comparison and before the rewrite, so that the labels show 0.
    c.small[0] = c.small[1] = 0;
    rewriteScoreDisplays();
}

void Model::resetAllScores() {
    counters = Counters{};
    rewriteScoreDisplays();
}

void Model::resetSmallScores() {
    counters.small[0] = counters.small[1] = 0;
    showSmall(Team::Home);
    showSmall(Team::Away);
}

// A caption that does not start with 主场 means Away, and one without 胜, 平 or 负 means the small
// score. Counters may go below 0.
void Model::adjust(const std::string& caption) {
    const Team team = caption.rfind("主场", 0) == 0 ? Team::Home : Team::Away;
    Figure figure = Figure::Small;
    if (caption.find("胜") != std::string::npos) figure = Figure::Wins;
    if (caption.find("平") != std::string::npos) figure = Figure::Draws;
    if (caption.find("负") != std::string::npos) figure = Figure::Losses;
    add(counters.of(team, figure), caption.find("+1") != std::string::npos ? 1 : -1);
    if (figure == Figure::Small) {
        showSmall(team);
    } else {
        showFigure(team, figure);
        showRecord(team);
    }
}

// Closing the panel keeps the counters and the score overlays. Closing an overlay drops its labels
// and logo, and later writes skip it until it is built again.
void Model::closed(const std::string& window) {
    if (window == Panel) panelLoaded = false;
    if (window == SurvivorScore) survivorScore = ScoreOverlay{};
    if (window == HunterScore) hunterScore = ScoreOverlay{};
    if (window == Manual || window == Credits || window == Confirm) modal = OpenModal::None;
}

}  // namespace match_test
