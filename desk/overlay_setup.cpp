#include "desk/overlay_setup.h"

#include <array>
#include <string_view>

#include "assets/builtin_pictures.h"
#include "desk/picture_slots.h"
#include "desk/window_names.h"
#include "platform/runtime/services.h"

namespace {

using desk::window::banPick;
using desk::window::cutscene;

void feedBuiltIn(std::string_view box, std::span<const std::uint8_t> picture) {
    desk::bindSlot(banPick, box);
    if (desk::PictureSlot* slot = desk::pictureSlot(banPick, box)) {
        slot->setImageBytes(picture);
        slot->setDrawMode(picture::DrawMode::FitCenter);
    }
}

}  // namespace

// The character slots get FitCenter here once; their feeders never set a mode.
// hun is moved to the bottom last, so it lies beneath sur2 and sur3.
void CutsceneOverlay::onCreated(const runtime::Event&) {
    constexpr std::array<std::string_view, 5> boundInOrder{"hun", "sur1", "sur2", "sur3", "sur4"};
    constexpr std::array<std::string_view, 5> stackedInOrder{"sur1", "sur2", "sur3", "sur4", "hun"};
    for (std::string_view box : boundInOrder)
        desk::bindSlot(cutscene, box);
    for (std::string_view box : boundInOrder)
        if (desk::PictureSlot* slot = desk::pictureSlot(cutscene, box))
            slot->setDrawMode(picture::DrawMode::FitCenter);
    for (std::string_view box : stackedInOrder)
        runtime::setStackingOrder({cutscene, box}, 2);
}

void BanPickOverlay::onCreated(const runtime::Event&) {
    feedBuiltIn("Tarvok", assets::organiserLogo());
    feedBuiltIn("id5", assets::gameLogo());
}
