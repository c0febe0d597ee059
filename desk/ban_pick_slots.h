#pragma once
// The fifteen ban/pick slots: a search box and list on the desk, a picture folder and a
// box on the ban/pick overlay, and for picks a second folder and box on the cutscene.

#include <span>
#include <string_view>

namespace desk {

enum class ListKind { Survivor, Hunter, Map };

struct BanPickSlot {
    std::string_view searchBox;  // empty for the map
    std::string_view list;
    ListKind kind;
    std::string_view folder;  // begins and ends with a backslash
    std::string_view box;     // on the ban/pick overlay
    std::string_view cutsceneFolder;  // picks only
    std::string_view cutsceneBox;     // picks only
};

std::span<const BanPickSlot> banPickSlots();

// Reads the entry the list shows and loads its picture(s) into the slot's box(es).
void loadSlotPicture(const BanPickSlot& slot);

}  // namespace desk
