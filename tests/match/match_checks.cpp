/*
 * Compares what the windows show with what a Model says they should, and returns each mismatch as
 * a sentence instead of failing at the first. Texts, pictures and visibility are read as
 * properties through the headless runtime, while the pictures in overlay boxes are judged by the
 * one pixel at each box's centre. A caller first takes backgroundAtCentres, while the boxes are
 * still empty, then passes that map to differences after each step it wants checked. Both find
 * their pixels through boxCentres, and the score counters are read straight from the score state.
 */
#include "match_checks.h"

#include <cstdlib>

#include "match_text.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"
#include "score/score_state.h"

namespace match_test {
namespace rt = runtime;
namespace {

// Position and size are in pixels of the overlay named in the same row.
struct BoxRow {
    const char* overlay;
    const char* box;
    int x, y, width, height;
};
// The names logos and logoh occur in both overlays, so a box is identified only together with its
// overlay.
constexpr BoxRow boxRows[] = {
    {BanPick, "sb1", 1388, 568, 41, 41},  {BanPick, "sb2", 1334, 568, 41, 41},  {BanPick, "sb3", 1279, 568, 41, 41},
    {BanPick, "sb4", 1227, 568, 41, 41},  {BanPick, "sb5", 1172, 568, 41, 41},  {BanPick, "sb6", 1116, 569, 41, 41},
    {BanPick, "hb1", 14, 571, 36, 36},    {BanPick, "hb2", 67, 571, 36, 36},    {BanPick, "hb3", 120, 571, 36, 36},
    {BanPick, "sp1", 0, 620, 140, 144},   {BanPick, "sp2", 145, 620, 140, 144}, {BanPick, "sp3", 289, 620, 140, 144},
    {BanPick, "sp4", 433, 620, 140, 144}, {BanPick, "hp", 1008, 620, 280, 144}, {BanPick, "map", 534, 687, 360, 123},
    {BanPick, "logos", 45, 1, 80, 80},    {BanPick, "logoh", 1328, 1, 80, 80},  {Cutscene, "sur1", 24, 240, 344, 456},
    {Cutscene, "sur2", 304, 160, 344, 456}, {Cutscene, "sur3", 816, 160, 344, 456},
    {Cutscene, "sur4", 1024, 240, 344, 456}, {Cutscene, "hun", 528, 0, 416, 560},
    {Cutscene, "logos", 40, 706, 104, 104}, {Cutscene, "logoh", 1288, 706, 104, 104},
};

Colour pixelOf(const std::string& overlay, Point p) {
    const win32::COLORREF c = rt::testing::pixel(overlay, p.x, p.y);
    return {win32::GetRValue(c), win32::GetGValue(c), win32::GetBValue(c)};
}

// Allows each channel to be off by 2, so 200 matches 202 but not 203. All three channels have to
// match.
bool near(Colour a, Colour b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// Keeps messages readable: a text over 60 bytes is cut to its first 40, followed by its full
// length in bytes.
std::string shown(const std::string& text) {
    if (text.size() > 60)
        return std::string("\"").append(text, 0, 40).append("...\" (").append(std::to_string(text.size())).append(" bytes)");
    return std::string("\"").append(text).append("\"");
}

void compareText(std::vector<std::string>& out, const std::string& window, const std::string& control,
                 const std::string& expected) {
    const std::string actual = rt::readProperty({window, control}, rt::Text);
    if (actual != expected)
        out.push_back(window + "." + control + " shows " + shown(actual) + ", expected " + shown(expected));
}

// A team name wide enough to reach a logo box's centre hides what lies there.
bool coveredByCaption(Model& model, const std::string& name) {
    // Lengths are in bytes, not characters, so a name in Chinese at three bytes each passes 12
    // with its fifth character. Either team's name is enough to excuse both logo boxes.
    if (name == std::string(BanPick) + "/logos" || name == std::string(BanPick) + "/logoh")
        return model.banPickLabels["sur"].size() > 12 || model.banPickLabels["hun"].size() > 12;
    if (name == std::string(Cutscene) + "/logos" || name == std::string(Cutscene) + "/logoh")
        return model.cutsceneLabels["ts"].size() > 8 || model.cutsceneLabels["th"].size() > 8;
    return false;
}

}  // namespace

const std::map<std::string, Point>& boxCentres() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::map<std::string, Point> centres = [] {
        std::map<std::string, Point> m;
        // Halves are rounded down: sb1 at 1388, 568 and 41 wide and high has its centre at 1408,
        // 588. The key is the overlay and box joined by a slash, the form in which Model::slots
        // names them too.
        for (const BoxRow& row : boxRows)
            m[std::string(row.overlay) + "/" + row.box] = {row.x + row.width / 2, row.y + row.height / 2};
        return m;
    }();
    return centres;
}

// Has to run before any picture is put in a box, because differences takes these colours as the
// look of a box that shows nothing.
std::map<std::string, Colour> backgroundAtCentres() {
    std::map<std::string, Colour> background;
    for (const auto& [name, centre] : boxCentres())
        background[name] = pixelOf(name.substr(0, name.find('/')), centre);
    return background;
}

// An empty result means that everything agrees. The background needs an entry for every slot of
// the model, since a missing one makes at() throw.
std::vector<std::string> differences(Model& model, const std::map<std::string, Colour>& background) {
    std::vector<std::string> out;
    for (const auto& [box, edit] : model.desk) {
        compareText(out, Desk, box, edit.text);
        // Checked apart from the comparison, so broken encoding is reported even where the model
        // expects the very same bytes.
        if (!isValidUtf8(rt::readProperty({Desk, box}, rt::Text))) out.push_back(std::string(Desk) + "." + box + " holds invalid UTF-8");
    }
    // The two captions always differ: whichever side is not at home gets the other one.
    compareText(out, Desk, "nowm", model.homeSurvivor ? SurvivorCaption : HunterCaption);
    compareText(out, Desk, "nowk", model.homeSurvivor ? HunterCaption : SurvivorCaption);
    if (rt::readProperty({Desk, "logo1"}, rt::Picture) != model.logo1) out.push_back("ControlDesk.logo1 holds other bytes");
    if (rt::readProperty({Desk, "logo2"}, rt::Picture) != model.logo2) out.push_back("ControlDesk.logo2 holds other bytes");

    for (const auto& [label, text] : model.banPickLabels) compareText(out, BanPick, label, text);
    for (const auto& [label, text] : model.cutsceneLabels) compareText(out, Cutscene, label, text);
    for (const auto& [label, text] : model.nameStripLabels) compareText(out, NameStrip, label, text);

    for (const auto& [name, slot] : model.slots) {
        const std::string overlay = name.substr(0, name.find('/'));
        const std::string box = name.substr(name.find('/') + 1);
        const bool visible = rt::readProperty({overlay, box}, rt::Visible);
        if (visible != slot.visible)
            out.push_back(name + (visible ? " is visible" : " is hidden") + ", expected the other");
        // A slot whose name is not in the box table throws here, so a new slot needs a row there
        // too.
        const Point centre = boxCentres().at(name);
        const Colour actual = pixelOf(overlay, centre);
        // A visible slot with a known colour must show that colour, and no caption excuses it. A
        // hidden slot, or one without a colour, must show the overlay's own background unless a
        // caption may cover the centre.
        if (slot.visible && slot.shows) {
            if (!near(actual, *slot.shows))
                out.push_back(name + " shows " + describe(actual) + " at its centre, expected " + describe(slot.shows) + " of " + slot.source);
        } else if (!coveredByCaption(model, name) && !near(actual, background.at(name))) {
            out.push_back(name + " shows " + describe(actual) + " at its centre, expected the overlay's own " +
                          describe(background.at(name)) + " (fed " + (slot.source.empty() ? "nothing" : slot.source) + ")");
        }
    }
    // The model has no say over these two: they are expected to be visible in every state.
    for (const char* always : {"Tarvok", "id5"})
        if (!rt::readProperty({BanPick, always}, rt::Visible)) out.push_back(std::string("BanPickOverlay.") + always + " is hidden");

    // Pointers, because the labels are looked up with operator[] on the model's own overlays.
    const std::pair<const char*, ScoreOverlay*> scoreWindows[] = {{SurvivorScore, &model.survivorScore},
                                                                  {HunterScore, &model.hunterScore}};
    for (const auto& [window, overlay] : scoreWindows) {
        if (rt::isWindowLoaded(window) != overlay->loaded) {
            out.push_back(std::string(window) + (overlay->loaded ? " is not loaded" : " is loaded") + ", expected the other");
            // With the window in the wrong state, its labels and logo would only add mismatches
            // that follow from the first.
            continue;
        }
        for (const char* label : {"teamsn", "ss", "ws", "ls", "ds"})
            compareText(out, window, label, overlay->loaded ? overlay->labels[label] : "");
        if (rt::readProperty({window, "logo"}, rt::Picture) != overlay->logo)
            out.push_back(std::string(window) + ".logo holds other bytes");
    }
    // The modal state holds a single value, so at most one of the last three windows is expected
    // to be loaded.
    const std::pair<const char*, bool> windows[] = {
        {Panel, model.panelLoaded},
        {Manual, model.modal == OpenModal::Manual},
        {Credits, model.modal == OpenModal::Credits},
        {Confirm, model.modal == OpenModal::Confirm},
    };
    for (const auto& [window, loaded] : windows)
        if (rt::isWindowLoaded(window) != loaded)
            out.push_back(std::string(window) + (loaded ? " is not loaded" : " is loaded") + ", expected the other");

    const score::ScoreState& s = score::scoreState();
    const Counters& c = model.counters;
    // This array, the expected values and the names are matched by index, so all three need the
    // same order and the loop's count of 8. In the model's counters, index 0 is the home team and
    // 1 the away team.
    const std::int32_t actual[] = {s.homeSmallScore, s.awaySmallScore, s.homeWins,  s.homeDraws,
                                   s.homeLosses,     s.awayWins,       s.awayDraws, s.awayLosses};
    const std::int32_t expected[] = {c.small[0], c.small[1], c.wins[0], c.draws[0],
                                     c.losses[0], c.wins[1], c.draws[1], c.losses[1]};
    const char* names[] = {"homeSmallScore", "awaySmallScore", "homeWins",  "homeDraws",
                           "homeLosses",     "awayWins",       "awayDraws", "awayLosses"};
    for (int i = 0; i < 8; ++i)
        if (actual[i] != expected[i])
            out.push_back(std::string(names[i]) + " is " + std::to_string(actual[i]) + ", expected " + std::to_string(expected[i]));
    return out;
}

}  // namespace match_test
