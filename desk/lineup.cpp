/*
 * Keeps the five line-up boxes on the desk filled and passes their text on to the overlays. A key
 * press in a roster box or a call of refillLineupBox finds a row of the position table, and the
 * caption in nowm decides which of that row's two rosters is copied. Writing a desk box raises its
 * text-changed event, and onLineupChanged then copies the text to the ban/pick overlay and the
 * name strip. Swaps write desk boxes only and reach the overlays by the same route.
 */
#include "desk/lineup.h"

#include <algorithm>
#include <array>

#include "desk/desk_handlers.h"
#include "desk/text_exchange.h"
#include "desk/window_names.h"
#include "platform/runtime/services.h"

namespace desk {
namespace {

struct LineupPosition {
    std::string_view lineupBox;
    std::string_view homeRoster;
    std::string_view awayRoster;
    // nowm is compared with this caption; equal takes the home roster.
    std::string_view homeSideCaption;
};

constexpr std::array<LineupPosition, 5> positions{{
    {"sn1", "ms1", "ks1", survivorCaption},
    {"sn2", "ms2", "ks2", survivorCaption},
    {"sn3", "ms3", "ks3", survivorCaption},
    {"sn4", "ms4", "ks4", survivorCaption},
    {"hn", "mh", "kh", hunterCaption},
}};

const LineupPosition* positionOfLineupBox(std::string_view box) {
    auto it = std::ranges::find(positions, box, &LineupPosition::lineupBox);
    return it == positions.end() ? nullptr : &*it;
}

// Either roster of a row finds it: ms2 and ks2 both give the row of sn2.
const LineupPosition* positionOfRosterBox(std::string_view box) {
    auto it = std::ranges::find_if(
        positions, [box](const LineupPosition& p) { return p.homeRoster == box || p.awayRoster == box; });
    return it == positions.end() ? nullptr : &*it;
}

// With nowm at "监管者", sn2 is filled from ks2 and hn from mh; with "求生者", from ms2 and kh.
void refill(const LineupPosition& position) {
    const std::string nowm = runtime::readProperty({window::controlDesk, "nowm"}, runtime::Text);
    const std::string_view source = nowm == position.homeSideCaption ? position.homeRoster : position.awayRoster;
    const std::string text = runtime::readProperty({window::controlDesk, source}, runtime::Text);
    runtime::writeProperty({window::controlDesk, position.lineupBox}, runtime::Text, text);
}

bool isSurvivorDigit(char c) { return c >= '1' && c <= '4'; }

}  // namespace

void refillLineupBox(std::string_view lineupBox) {
    if (const LineupPosition* position = positionOfLineupBox(lineupBox))
        refill(*position);
}

// The side, not the box pressed, picks the roster: both boxes of a row act alike.
void onRosterEnter(const runtime::Event& event) {
    if (event.keyCode != 13)
        return;
    if (const LineupPosition* position = positionOfRosterBox(event.control))
        refill(*position);
}

void onLineupChanged(const runtime::Event& event) {
    if (!positionOfLineupBox(event.control))
        return;
    // The same box name is used on the desk and on both overlays, so event.control addresses all
    // three.
    const std::string text = runtime::readProperty({window::controlDesk, event.control}, runtime::Text);
    runtime::writeProperty({window::banPick, event.control}, runtime::Text, text);
    runtime::writeProperty({window::nameStrip, event.control}, runtime::Text, text);
}

// nsnXY exchanges snX and snY, writing snX first.
void swapLineup(const runtime::Event& event) {
    const std::string_view name = event.control;
    // The length test comes first, so that name[3] and name[4] exist when they are read. A name
    // such as nsn22 is turned away, since it would exchange a box with itself.
    if (name.size() != 5 || !name.starts_with("nsn") || !isSurvivorDigit(name[3]) || !isSurvivorDigit(name[4]) ||
        name[3] == name[4])
        return;
    const std::string first{'s', 'n', name[3]};
    const std::string second{'s', 'n', name[4]};
    exchangeTexts({window::controlDesk, first}, {window::controlDesk, second});
}

}  // namespace desk
