#pragma once
// How the score reads on the displays.

#include <cstdint>
#include <string>

#include "score/score_state.h"

namespace score {

// Plain decimal, "-" before a negative value.
std::string numberText(std::int32_t value);

// "W" wins " L" draws " D" losses: the figure after L counts draws, after D losses.
std::string recordText(std::int32_t wins, std::int32_t draws, std::int32_t losses);
std::string recordText(Team team);

}  // namespace score
