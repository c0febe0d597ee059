#pragma once
// The score displays by side, and the side test on the desk's side captions.
// Every display is a transparent label's caption; score keeping only writes them.

#include <cstdint>
#include <string_view>

#include "score/score_state.h"

namespace score {

enum class Side { Survivor, Hunter };

inline constexpr std::string_view survivorCaption = "求生者";
inline constexpr std::string_view hunterCaption = "监管者";

Side otherSide(Side side);

// The team's side caption (nowm for Home, nowk for Away) read now and compared as a
// whole text with the literal.
bool sideCaptionReads(Team team, std::string_view literal);
// Survivor when the caption reads "求生者"; any other caption is Hunter.
Side sideOf(Team team);

std::string_view scoreOverlay(Side side);  // SurvivorScoreOverlay / HunterScoreOverlay

// The small score: the side's score overlay `ss`, then the ban/pick overlay's sx or hx.
void showSmallScore(Side side, std::int32_t value);
// One big-score figure on the side's score overlay: ws, ls or ds.
void showFigure(Side side, Figure figure, std::int32_t value);
// The team's record text into wlds (Survivor) or wldh (Hunter).
void showRecord(Side side, Team team);
// ws, ls, ds of the side's score overlay from the team's counters, then its record text.
void showBigScore(Side side, Team team);
// "0" into both score overlays' ss, then sx and hx.
void showSmallScoresZero();

}  // namespace score
