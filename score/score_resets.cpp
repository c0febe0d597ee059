// The total reset and the small-score reset. Neither reads a side caption: both sides
// get the same texts.

#include <string_view>

#include "platform/runtime/services.h"
#include "score/score_displays.h"
#include "score/score_handlers.h"
#include "score/score_state.h"

namespace score {

void resetAllScores(const runtime::Event&) {
    zeroAllCounters();
    for (Side side : {Side::Survivor, Side::Hunter}) {
        for (std::string_view label : {"ws", "ls", "ds"})
            runtime::writeProperty({scoreOverlay(side), label}, runtime::Text, "0");
        runtime::writeProperty({"BanPickOverlay", side == Side::Survivor ? "wlds" : "wldh"}, runtime::Text,
                               "W0 L0 D0");
    }
    showSmallScoresZero();
}

// The displays go first, the counters after.
void resetSmallScores(const runtime::Event&) {
    showSmallScoresZero();
    ScoreState& s = scoreState();
    s.homeSmallScore = 0;
    s.awaySmallScore = 0;
}

}  // namespace score
