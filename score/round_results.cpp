// The five round results: each decides both teams' sides by reading nowm, adds the
// points to the small scores, then shows each changed small score. A result with 0
// points for a team writes nothing on that team's side.

#include "score/score_displays.h"
#include "score/score_handlers.h"
#include "score/score_state.h"

namespace score {

namespace {

Team otherTeam(Team team) { return team == Team::Home ? Team::Away : Team::Home; }

// Home is the survivor team when nowm reads "求生者".
Team survivorTeamByEscape() { return sideCaptionReads(Team::Home, survivorCaption) ? Team::Home : Team::Away; }
// Home is the hunter team when nowm reads "监管者".
Team hunterTeamByCatch() { return sideCaptionReads(Team::Home, hunterCaption) ? Team::Home : Team::Away; }

void award(Team team, std::int32_t points) { addTo(counter(team, Figure::SmallScore), points); }
void show(Side side, Team team) { showSmallScore(side, counter(team, Figure::SmallScore)); }

}  // namespace

void onFourEscaped(const runtime::Event&) {
    const Team survivors = survivorTeamByEscape();
    award(survivors, 5);
    show(Side::Survivor, survivors);
}

void onThreeEscaped(const runtime::Event&) {
    const Team survivors = survivorTeamByEscape();
    const Team hunters = otherTeam(survivors);
    award(survivors, 3);
    award(hunters, 2);
    show(Side::Survivor, survivors);
    show(Side::Hunter, hunters);
}

void onDraw(const runtime::Event&) {
    const Team survivors = survivorTeamByEscape();
    const Team hunters = otherTeam(survivors);
    award(Team::Home, 2);
    award(Team::Away, 2);
    show(Side::Hunter, hunters);
    show(Side::Survivor, survivors);
}

void onThreeCaught(const runtime::Event&) {
    const Team hunters = hunterTeamByCatch();
    const Team survivors = otherTeam(hunters);
    award(hunters, 3);
    award(survivors, 2);
    show(Side::Hunter, hunters);
    show(Side::Survivor, survivors);
}

void onFourCaught(const runtime::Event&) {
    const Team hunters = hunterTeamByCatch();
    award(hunters, 5);
    show(Side::Hunter, hunters);
}

}  // namespace score
