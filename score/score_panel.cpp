// Opening the panel starts score keeping afresh: the counters go to 0 and both score
// overlays are loaded. No display is written, so a display that stayed loaded keeps
// its old text until the next write.

#include "platform/runtime/services.h"
#include "score/score_displays.h"
#include "score/score_handlers.h"
#include "score/score_state.h"

void ScorePanel::onCreated(const runtime::Event&) {
    score::zeroAllCounters();
    runtime::loadWindow(score::scoreOverlay(score::Side::Survivor), runtime::Modal::No);
    runtime::loadWindow(score::scoreOverlay(score::Side::Hunter), runtime::Modal::No);
}
