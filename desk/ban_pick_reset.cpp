#include <array>
#include <string_view>

#include "desk/desk_handlers.h"
#include "desk/window_names.h"
#include "platform/runtime/services.h"

namespace desk {
namespace {

constexpr std::array<std::string_view, 14> searchBoxes{
    "banh11", "banh22", "banh33", "bans11",  "bans22",  "bans33",  "bans44",
    "bans55", "bans66", "pickh",  "picks11", "picks22", "picks33", "picks44",
};

constexpr std::array<std::string_view, 14> banPickBoxes{
    "sp1", "sp2", "sp3", "sp4", "sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "hb1", "hb2", "hb3", "hp",
};
constexpr std::array<std::string_view, 5> cutsceneBoxes{"sur1", "sur2", "sur3", "sur4", "hun"};

}  // namespace

// " " then "" so that every list follows its box to the empty entry; the boxes are
// hidden after all 28 writes so that they end hidden whatever the lists do meanwhile.
// Pictures stay in their slots; the map and the logos are left alone.
void resetBanPick(const runtime::Event&) {
    for (std::string_view box : searchBoxes)
        runtime::writeProperty({window::controlDesk, box}, runtime::Text, " ");
    for (std::string_view box : searchBoxes)
        runtime::writeProperty({window::controlDesk, box}, runtime::Text, "");
    for (std::string_view box : banPickBoxes)
        runtime::writeProperty({window::banPick, box}, runtime::Visible, false);
    for (std::string_view box : cutsceneBoxes)
        runtime::writeProperty({window::cutscene, box}, runtime::Visible, false);
}

}  // namespace desk
