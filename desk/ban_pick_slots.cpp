#include "desk/ban_pick_slots.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "desk/desk_handlers.h"
#include "desk/picture_slots.h"
#include "desk/window_names.h"
#include "platform/runtime/picture_ahead.h"
#include "platform/runtime/services.h"

namespace desk {
namespace {

constexpr std::string_view surban = "\\pic\\surban\\";
constexpr std::string_view hunban = "\\pic\\hunban\\";
constexpr std::string_view surhalf = "\\pic\\surhalf\\";
constexpr std::string_view surBig = "\\pic\\surBig\\";
constexpr std::string_view hunhalf = "\\pic\\hunhalf\\";
constexpr std::string_view hunBig = "\\pic\\hunBig\\";
constexpr std::string_view mapFolder = "\\pic\\map\\";

constexpr std::array<BanPickSlot, 15> slotTable{{
    {"bans11", "bans1z", ListKind::Survivor, surban, "sb1", {}, {}},
    {"bans22", "bans2z", ListKind::Survivor, surban, "sb2", {}, {}},
    {"bans33", "bans3z", ListKind::Survivor, surban, "sb3", {}, {}},
    {"bans44", "bans4z", ListKind::Survivor, surban, "sb4", {}, {}},
    {"bans55", "bans5z", ListKind::Survivor, surban, "sb5", {}, {}},
    {"bans66", "bans6z", ListKind::Survivor, surban, "sb6", {}, {}},
    {"banh11", "banh1z", ListKind::Hunter, hunban, "hb1", {}, {}},
    {"banh22", "banh2z", ListKind::Hunter, hunban, "hb2", {}, {}},
    {"banh33", "banh3z", ListKind::Hunter, hunban, "hb3", {}, {}},
    {"picks11", "picks1z", ListKind::Survivor, surhalf, "sp1", surBig, "sur1"},
    {"picks22", "picks2z", ListKind::Survivor, surhalf, "sp2", surBig, "sur2"},
    {"picks33", "picks3z", ListKind::Survivor, surhalf, "sp3", surBig, "sur3"},
    {"picks44", "picks4z", ListKind::Survivor, surhalf, "sp4", surBig, "sur4"},
    {"pickh", "pickhz", ListKind::Hunter, hunhalf, "hp", hunBig, "hun"},
    {{}, "地图选择", ListKind::Map, mapFolder, "map", {}, {}},
}};

// The list's text names the file to show, also when the director typed it into the
// list's field: a character that the fixed lists do not hold yet can be shown from a
// picture dropped into its folder. No entry holds a separator, so a text with one reads
// as the empty entry and stays inside its folder.
std::string shownEntry(const BanPickSlot& slot) {
    std::string text = runtime::readProperty({window::controlDesk, slot.list}, runtime::Text);
    if (text.find_first_of("/\\") != std::string::npos)
        text.clear();
    return text;
}

std::string picturePath(std::string_view folder, const std::string& entry) {
    std::string path = runtime::runDirectory();
    path += folder;
    path += entry;
    path += ".png";
    return path;
}

const BanPickSlot* slotOfSearchBox(std::string_view box) {
    if (box.empty())
        return nullptr;
    auto it = std::ranges::find(slotTable, box, &BanPickSlot::searchBox);
    return it == slotTable.end() ? nullptr : &*it;
}

const BanPickSlot* slotOfList(std::string_view list) {
    auto it = std::ranges::find(slotTable, list, &BanPickSlot::list);
    return it == slotTable.end() ? nullptr : &*it;
}

}  // namespace

std::span<const BanPickSlot> banPickSlots() { return slotTable; }

namespace {

// The bytes are dropped as soon as the slot has decoded them.
void feedSlot(std::string_view overlay, std::string_view box, const std::string& path) {
    if (PictureSlot* slot = pictureSlot(overlay, box))
        slot->setImageBytes(runtime::readWholeFile(path));
}

}  // namespace

// The order is part of the behaviour: picture, then mode, then visibility. The cutscene
// half does not depend on the first and keeps the FitCenter set at its creation.
// A pick's cutscene picture decodes on a thread while the overlay's is loaded, and its
// own load waits for that: both slots hold their pictures before this returns.
void loadSlotPicture(const BanPickSlot& slot) {
    std::optional<runtime::PictureAhead> cutsceneAhead;
    if (!slot.cutsceneBox.empty())
        cutsceneAhead.emplace(picturePath(slot.cutsceneFolder, shownEntry(slot)));
    feedSlot(window::banPick, slot.box, picturePath(slot.folder, shownEntry(slot)));
    if (PictureSlot* target = pictureSlot(window::banPick, slot.box))
        target->setDrawMode(picture::DrawMode::FitCenter);
    runtime::writeProperty({window::banPick, slot.box}, runtime::Visible, true);
    if (slot.cutsceneBox.empty())
        return;
    cutsceneAhead->wait();
    feedSlot(window::cutscene, slot.cutsceneBox, picturePath(slot.cutsceneFolder, shownEntry(slot)));
    runtime::writeProperty({window::cutscene, slot.cutsceneBox}, runtime::Visible, true);
}

void onSearchBoxChanged(const runtime::Event& event) {
    if (const BanPickSlot* slot = slotOfSearchBox(event.control)) {
        const std::string text = runtime::readProperty({window::controlDesk, slot->searchBox}, runtime::Text);
        runtime::selectMatchingEntry({window::controlDesk, slot->list}, text);
    }
}

void onSearchBoxEnter(const runtime::Event& event) {
    if (event.keyCode != 13)
        return;
    if (const BanPickSlot* slot = slotOfSearchBox(event.control))
        loadSlotPicture(*slot);
}

void onListEntryChosen(const runtime::Event& event) {
    if (const BanPickSlot* slot = slotOfList(event.control))
        loadSlotPicture(*slot);
}

}  // namespace desk
