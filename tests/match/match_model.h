/*
 * Declares the expected state of the program and the actions that change it. A test calls the
 * action that matches each input it sends and then compares the public maps with the real
 * displays. Boxes are found by name in desk, pictures by overlay and box name in slots, and score
 * labels in the two ScoreOverlay values. The sides of the teams are kept once, in homeSurvivor,
 * and the helpers scoreOverlay and plays translate between team and side.
 */
#pragma once
// What every display of the program must show, worked out from the operator's
// actions alone: the desk's boxes and lists, the three overlays, the score windows
// and the counters behind them.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "match_pictures.h"

namespace match_test {

// Window names. BanPick and Cutscene also form the first half of the keys in slots.
inline constexpr const char* Desk = "ControlDesk";
inline constexpr const char* BanPick = "BanPickOverlay";
inline constexpr const char* Cutscene = "CutsceneOverlay";
inline constexpr const char* NameStrip = "NameStripOverlay";
inline constexpr const char* Panel = "ScorePanel";
inline constexpr const char* Manual = "ManualScoreWindow";
inline constexpr const char* SurvivorScore = "SurvivorScoreOverlay";
inline constexpr const char* HunterScore = "HunterScoreOverlay";
inline constexpr const char* Credits = "CreditsWindow";
inline constexpr const char* Confirm = "CloseConfirmWindow";
inline constexpr const char* SurvivorCaption = "求生者";
inline constexpr const char* HunterCaption = "监管者";

enum class ListKind { Survivor, Hunter, Map };

// One line of the desk: a search box, the list it moves and the overlay boxes that list feeds.
struct SlotRow {
    const char* searchBox;  // empty for the map
    const char* list;
    ListKind kind;
    const char* folder;
    const char* box;
    const char* cutsceneFolder;  // empty but for picks
    const char* cutsceneBox;
};
extern const std::array<SlotRow, 15> slotRows;
const std::vector<std::string>& entriesOf(ListKind kind);

// The order matters: Home fills 0 to 4 and Away 5 to 9, each with the hunter last. Index modulo 5
// gives the lineup position, and adding 5 leads from Home's box to Away's.
inline constexpr std::array<const char*, 10> rosterBoxes{"ms1", "ms2", "ms3", "ms4", "mh",
                                                         "ks1", "ks2", "ks3", "ks4", "kh"};
inline constexpr std::array<const char*, 5> lineupBoxes{"sn1", "sn2", "sn3", "sn4", "hn"};
// The fourth and fifth characters are the two positions to swap, and the model reads them from the
// name.
inline constexpr std::array<const char*, 12> lineupSwaps{"nsn12", "nsn13", "nsn14", "nsn21", "nsn23", "nsn24",
                                                         "nsn31", "nsn32", "nsn34", "nsn41", "nsn42", "nsn43"};

enum class Team { Home, Away };
enum class Figure { Wins, Draws, Losses, Small };

struct Counters {
    std::int32_t small[2] = {0, 0};  // [0] Home, [1] Away
    std::int32_t wins[2] = {0, 0};
    std::int32_t draws[2] = {0, 0};
    std::int32_t losses[2] = {0, 0};
    std::int32_t& of(Team team, Figure figure);
};

enum class OpenModal { None, Manual, Credits, Confirm };

// The caret is a byte offset into the text, from 0 up to its size, and not a count of characters.
struct EditBox {
    std::string text;
    std::size_t caret = 0;
};

// A visible slot may still have an empty shows, when its file is absent or damaged.
struct Slot {
    bool visible = false;
    Shows shows;
    std::string source;  // the file last fed to it, for reports
};

struct ScoreOverlay {
    bool loaded = false;
    std::map<std::string, std::string> labels;  // teamsn, ss, ws, ls, ds
    std::vector<std::uint8_t> logo;
};

// Actions do not check whether a window is open or a modal one blocks it. The caller must leave
// out an action the program would not receive.
class Model {
public:
    explicit Model(const PictureTree& pictures);

    // ---- the operator's actions, each as the program must carry it out ----
    void typed(const std::string& box, const std::vector<std::string>& characters);
    void key(const std::string& box, unsigned virtualKey);
    void cleared(const std::string& box);  // Ctrl+A, then Backspace
    void listChosen(const std::string& list, const std::string& entry);
    void swapLineup(const std::string& button);
    void swapSides();
    void resetBanPick();
    void logoChosen(Team team, const std::vector<std::uint8_t>& bytes, Shows shows);
    void logoCancelled(Team team);
    void openScorePanel();
    void roundResult(const std::string& caption);
    void settle();
    void resetAllScores();
    void resetSmallScores();
    void adjust(const std::string& caption);
    void closed(const std::string& window);  // by its close box
    // Holds one modal window at a time; closed() sets it back to None.
    void modalOpened(OpenModal which) { modal = which; }

    // ---- what the displays must show ----
    std::map<std::string, EditBox> desk;  // edit boxes and the lists' text fields
    bool homeSurvivor = true;
    // The raw bytes go to the score overlays, and the colours below to the logo slots.
    std::vector<std::uint8_t> logo1, logo2;
    Shows logoShows1, logoShows2;
    std::map<std::string, std::string> banPickLabels, cutsceneLabels, nameStripLabels;
    std::map<std::string, Slot> slots;  // "BanPickOverlay/sb1"
    ScoreOverlay survivorScore, hunterScore;
    Counters counters;
    bool panelLoaded = false;
    // Never goes back to false, so closing the panel does not lose the scores.
    bool panelOpenedBefore = false;
    OpenModal modal = OpenModal::None;

    ScoreOverlay& scoreOverlay(bool survivorSide) { return survivorSide ? survivorScore : hunterScore; }
    // Works for both sides: with homeSurvivor false, plays(Away, true) compares false with false
    // and is true.
    bool plays(Team team, bool survivorSide) const { return (team == Team::Home) == (homeSurvivor == survivorSide); }

private:
    // A write by the program itself, such as a swap, as opposed to the operator's typing.
    void codeWrite(const std::string& box, const std::string& text);
    void textChanged(const std::string& box);
    void loadSlot(const SlotRow& row);
    void placeTeamLogo(Team team);
    void placeScoreLogos();
    void showSmall(Team team);
    void showFigure(Team team, Figure figure);
    void showRecord(Team team);
    void rewriteScoreDisplays();
    void setTeamName(Team team);
    void writeScore(bool survivorSide, const std::string& label, const std::string& text);
    // Only a reference, so the tree must outlive the model. Pictures replaced in the tree are seen
    // at the next load.
    const PictureTree& pictures_;
};

std::string record(const Counters& c, int team);

}  // namespace match_test
