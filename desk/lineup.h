#pragma once
// The current line-up (desk boxes sn1..sn4 and hn), filled from the rosters of the
// team that plays each position's side.

#include <string_view>

namespace desk {

// Writes the line-up box ("sn1".."sn4", "hn") from the roster of the team now playing
// its side; the write raises the box's text-changed event. Other names do nothing.
void refillLineupBox(std::string_view lineupBox);

}  // namespace desk
