#pragma once
// Team logos: the desk previews logo1 (Home) and logo2 (Away) hold them; every placement
// reads the preview afresh.

#include "desk/sides.h"

namespace desk {

// Places the team's preview in the ban/pick and cutscene logo boxes of its current side.
void placeTeamLogo(Team team);
// Places both previews in the score overlays' logo boxes by Home's side.
void placeScoreLogos();
// Both score overlays loaded, tested survivor first.
bool bothScoreOverlaysLoaded();

}  // namespace desk
