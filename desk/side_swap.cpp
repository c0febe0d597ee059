#include "desk/desk_handlers.h"
#include "desk/lineup.h"
#include "desk/sides.h"
#include "desk/team_logos.h"
#include "desk/text_exchange.h"
#include "desk/window_names.h"
#include "platform/runtime/services.h"

namespace desk {
// Order matters: the captions first, so that the line-up refill and the logo placement
// read the new sides; the cutscene and score names are copied from the ban/pick
// overlay's labels after their exchange. Counters, rosters, name boxes, previews and
// the ban/pick pictures stay with their teams and are not touched.
void swapSides(const runtime::Event&) {
    exchangeTexts({window::controlDesk, "nowm"}, {window::controlDesk, "nowk"});

    for (std::string_view box : {"hn", "sn1", "sn2", "sn3", "sn4"})
        refillLineupBox(box);

    exchangeTexts({window::banPick, "wlds"}, {window::banPick, "wldh"});
    exchangeTexts({window::banPick, "sx"}, {window::banPick, "hx"});

    placeTeamLogo(Team::Home);
    placeTeamLogo(Team::Away);

    exchangeTexts({window::banPick, "sur"}, {window::banPick, "hun"});
    runtime::writeProperty({window::cutscene, "ts"}, runtime::Text,
                           runtime::readProperty({window::banPick, "sur"}, runtime::Text));
    runtime::writeProperty({window::cutscene, "th"}, runtime::Text,
                           runtime::readProperty({window::banPick, "hun"}, runtime::Text));

    if (bothScoreOverlaysLoaded()) {
        runtime::writeProperty({window::survivorScore, "teamsn"}, runtime::Text,
                               runtime::readProperty({window::banPick, "sur"}, runtime::Text));
        runtime::writeProperty({window::hunterScore, "teamsn"}, runtime::Text,
                               runtime::readProperty({window::banPick, "hun"}, runtime::Text));
        placeScoreLogos();
    }
    if (bothScoreOverlaysLoaded()) {
        for (std::string_view label : {"ss", "ws", "ls", "ds"})
            exchangeTexts({window::survivorScore, label}, {window::hunterScore, label});
    }
}

}  // namespace desk
