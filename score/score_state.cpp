/*
 * Keeps the match score in one static object that lasts for the program's run, so the reference
 * from counter writes straight into the shared state.
 */
#include "score/score_state.h"

namespace score {

ScoreState& scoreState() {
    static ScoreState state;
    return state;
}

std::int32_t& counter(Team team, Figure figure) {
    ScoreState& s = scoreState();
    const bool home = team == Team::Home;
    switch (figure) {
    case Figure::Wins: return home ? s.homeWins : s.awayWins;
    case Figure::Draws: return home ? s.homeDraws : s.awayDraws;
    case Figure::Losses: return home ? s.homeLosses : s.awayLosses;
    case Figure::SmallScore: break;
    }
    return home ? s.homeSmallScore : s.awaySmallScore;
}

// For 0 and step -1 the unsigned sum is 4294967295, which converts back to -1; 2147483647 plus 1
// becomes -2147483648.
void addTo(std::int32_t& counter, std::int32_t step) {
    // Unsigned arithmetic is modular and the conversion back to signed is too (C++20).
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + static_cast<std::uint32_t>(step));
}

void zeroAllCounters() {
    ScoreState& s = scoreState();
    s.homeWins = 0;
    s.homeDraws = 0;
    s.homeLosses = 0;
    s.awayWins = 0;
    s.awayDraws = 0;
    s.awayLosses = 0;
    s.homeSmallScore = 0;
    s.awaySmallScore = 0;
}

namespace {
// Not part of ScoreState, so zeroAllCounters leaves it set: after a total reset, reopening the
// panel still counts as a later opening.
bool panelOpened = false;
}

void beginRun() {
    zeroAllCounters();
    panelOpened = false;
}

bool panelOpenedBefore() { return panelOpened; }
void notePanelOpened() { panelOpened = true; }

}  // namespace score
