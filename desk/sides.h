#pragma once
// Teams and the sides they play. A team's side is the caption of its desk label
// (nowm for Home, nowk for Away), read afresh at every use.

#include <string_view>

namespace desk {

enum class Team { Home, Away };
enum class Side { Survivor, Hunter };

std::string_view sideCaptionLabel(Team team);  // "nowm" or "nowk"
// "求生者" is Survivor; any other caption is Hunter.
Side sideOf(Team team);
bool homePlaysSurvivor();  // nowm reads "求生者"

}  // namespace desk
