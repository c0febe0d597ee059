/*
 * Owns the picture slots in an array that runs parallel to a table of overlay and box names: the
 * index of a name is the index of its slot. createPictureSlots has to run before any binding,
 * because until then pictureSlot gives nullptr and bindSlot silently does nothing. Feeders look a
 * slot up by name and borrow the pointer, while the array keeps ownership until
 * releasePictureSlots.
 */
#include "desk/picture_slots.h"

#include <array>
#include <memory>

#include "desk/text_exchange.h"
#include "desk/window_names.h"
#include "picture/picture_module.h"
#include "platform/runtime/services.h"

namespace desk {
namespace {

struct SlotName {
    std::string_view overlay;
    std::string_view box;
};

// The overlay is part of the key because logos and logoh occur on both overlays. The slot array
// takes its size from this table, so the two cannot differ in length.
constexpr std::array<SlotName, 26> slotNames{{
    {window::banPick, "sb1"},      {window::banPick, "sb2"},   {window::banPick, "sb3"},
    {window::banPick, "sb4"},      {window::banPick, "sb5"},   {window::banPick, "sb6"},
    {window::banPick, "hb1"},      {window::banPick, "hb2"},   {window::banPick, "hb3"},
    {window::banPick, "sp1"},      {window::banPick, "sp2"},   {window::banPick, "sp3"},
    {window::banPick, "sp4"},      {window::banPick, "hp"},    {window::banPick, "map"},
    {window::banPick, "logos"},    {window::banPick, "logoh"}, {window::banPick, "Tarvok"},
    {window::banPick, "id5"},      {window::cutscene, "logos"}, {window::cutscene, "logoh"},
    {window::cutscene, "sur1"},    {window::cutscene, "sur2"}, {window::cutscene, "sur3"},
    {window::cutscene, "sur4"},    {window::cutscene, "hun"},
}};

std::array<std::unique_ptr<PictureSlot>, slotNames.size()> slots;

constexpr std::array<std::string_view, 17> banPickDeskBoxes{
    "sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "sp1", "sp2", "sp3",
    "sp4", "hp",  "hb1", "hb2", "hb3", "map", "logos", "logoh",
};
constexpr std::array<std::string_view, 2> cutsceneDeskBoxes{"logos", "logoh"};

}  // namespace

void createPictureSlots() {
    // A repeated call destroys the old slots and puts unbound ones in their place, so pointers
    // handed out earlier would dangle.
    for (auto& slot : slots)
        slot = std::make_unique<PictureSlot>();
}

void bindSlot(std::string_view overlay, std::string_view box) {
    if (PictureSlot* slot = pictureSlot(overlay, box))
        slot->attachPictureBox(runtime::controlHandle({overlay, box}));
}

void attachDeskSlots() {
    for (std::string_view box : banPickDeskBoxes)
        bindSlot(window::banPick, box);
    for (std::string_view box : cutsceneDeskBoxes)
        bindSlot(window::cutscene, box);
}

void releasePictureSlots() {
    // With no slot alive the whole routine is skipped, the swap text and frame identifier
    // included.
    if (livePictureSlots() == 0)
        return;
    for (auto& slot : slots)
        slot.reset();
    releaseSwapText();
    picture::releaseFrameDimensionId();
}

PictureSlot* pictureSlot(std::string_view overlay, std::string_view box) {
    for (std::size_t i = 0; i < slotNames.size(); ++i)
        if (slotNames[i].overlay == overlay && slotNames[i].box == box)
            return slots[i].get();
    return nullptr;
}

std::size_t livePictureSlots() {
    std::size_t live = 0;
    // The comparison adds 1 for a slot that exists and 0 for an empty one.
    for (const auto& slot : slots)
        live += slot != nullptr;
    return live;
}

}  // namespace desk
