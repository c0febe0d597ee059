/*
 * Turns the caption of a team's desk label into its side, with no stored copy that could fall out
 * of step after a side swap.
 */
#include "desk/sides.h"

#include "desk/window_names.h"
#include "platform/runtime/services.h"

namespace desk {

std::string_view sideCaptionLabel(Team team) { return team == Team::Home ? "nowm" : "nowk"; }

Side sideOf(Team team) {
    const std::string caption = runtime::readProperty({window::controlDesk, sideCaptionLabel(team)}, runtime::Text);
    return caption == survivorCaption ? Side::Survivor : Side::Hunter;
}

bool homePlaysSurvivor() { return sideOf(Team::Home) == Side::Survivor; }

}  // namespace desk
