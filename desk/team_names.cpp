#include "desk/desk_handlers.h"
#include "desk/sides.h"
#include "desk/team_logos.h"
#include "desk/window_names.h"
#include "platform/runtime/services.h"

namespace desk {
namespace {

std::string_view nameBoxOf(Team team) { return team == Team::Home ? "mtn" : "ktn"; }

std::string teamName(Team team) { return runtime::readProperty({window::controlDesk, nameBoxOf(team)}, runtime::Text); }

}  // namespace

// Only the score overlay of the team's own side is tested and written.
void setTeamName(const runtime::Event& event) {
    if (event.keyCode != 13)
        return;
    Team team;
    if (event.control == "mtn")
        team = Team::Home;
    else if (event.control == "ktn")
        team = Team::Away;
    else
        return;

    const bool survivor = sideOf(team) == Side::Survivor;
    const std::string_view banPickLabel = survivor ? "sur" : "hun";
    const std::string_view cutsceneLabel = survivor ? "ts" : "th";
    const std::string_view scoreWindow = survivor ? window::survivorScore : window::hunterScore;
    runtime::writeProperty({window::banPick, banPickLabel}, runtime::Text, teamName(team));
    runtime::writeProperty({window::cutscene, cutsceneLabel}, runtime::Text, teamName(team));
    if (runtime::isWindowLoaded(scoreWindow))
        runtime::writeProperty({scoreWindow, "teamsn"}, runtime::Text, teamName(team));
}

// The panel's creation loads both score overlays, so the logo writes test nothing.
// The cutscene's names are left as they are.
void openScorePanel(const runtime::Event&) {
    runtime::loadWindow(window::scorePanel, runtime::Modal::No);
    for (Team team : {Team::Home, Team::Away}) {
        const bool survivor = sideOf(team) == Side::Survivor;
        const std::string_view scoreWindow = survivor ? window::survivorScore : window::hunterScore;
        runtime::writeProperty({window::banPick, survivor ? "sur" : "hun"}, runtime::Text, teamName(team));
        if (runtime::isWindowLoaded(scoreWindow))
            runtime::writeProperty({scoreWindow, "teamsn"}, runtime::Text, teamName(team));
    }
    placeScoreLogos();
}

}  // namespace desk
