// Settling a game: the small scores decide a win, draw or loss for each team, the
// small scores start again from 0 and every score display is rewritten.

#include "score/score_displays.h"
#include "score/score_handlers.h"
#include "score/score_state.h"

namespace score {

void settleBigScore(const runtime::Event&) {
    ScoreState& s = scoreState();
    if (s.homeSmallScore > s.awaySmallScore) {
        addTo(s.homeWins, 1);
        addTo(s.awayLosses, 1);
    } else if (s.homeSmallScore < s.awaySmallScore) {
        addTo(s.homeLosses, 1);
        addTo(s.awayWins, 1);
    } else {
        addTo(s.homeDraws, 1);
        addTo(s.awayDraws, 1);
    }
    s.homeSmallScore = 0;
    s.awaySmallScore = 0;

    // Home's figures first, on Home's side; only nowm is read.
    const Side homeSide = sideOf(Team::Home);
    showBigScore(homeSide, Team::Home);
    showBigScore(otherSide(homeSide), Team::Away);
    showSmallScoresZero();
}

}  // namespace score
