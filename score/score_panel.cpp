// Opening the panel starts score keeping: the counters go to 0 and both score overlays
// are loaded. A later opening, after the operator closed the panel, must not lose the
// match score: it keeps the counters and writes every score display from them, so the
// reloaded score overlays and the ban/pick overlay agree with the counters again.

#include "platform/runtime/services.h"
#include "score/score_displays.h"
#include "score/score_handlers.h"
#include "score/score_state.h"

namespace {

void showWholeScore() {
    using namespace score;
    const Side homeSide = sideOf(Team::Home);
    const Side awaySide = otherSide(homeSide);
    showBigScore(homeSide, Team::Home);
    showBigScore(awaySide, Team::Away);
    showSmallScore(homeSide, scoreState().homeSmallScore);
    showSmallScore(awaySide, scoreState().awaySmallScore);
}

}  // namespace

void ScorePanel::onCreated(const runtime::Event&) {
    const bool reopened = score::panelOpenedBefore();
    if (!reopened) score::zeroAllCounters();
    score::notePanelOpened();
    runtime::loadWindow(score::scoreOverlay(score::Side::Survivor), runtime::Modal::No);
    runtime::loadWindow(score::scoreOverlay(score::Side::Hunter), runtime::Modal::No);
    if (reopened) showWholeScore();
}
