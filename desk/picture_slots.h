#pragma once
// The 26 picture slots: one PngPictureBox per picture box of the ban/pick overlay (19)
// and the cutscene overlay (7), built at start-up and released at the end of the run.

#include <cstddef>
#include <string_view>

#include "picture/png_picture_box.h"

namespace desk {

using PictureSlot = picture::PngPictureBox;

void createPictureSlots();  // all unbound; touches no window
// Binds the 19 slots that the overlays' own creation events leave: on the ban/pick
// overlay the bans, picks, map and team logos, on the cutscene overlay its team logos.
void attachDeskSlots();
// The end-of-run routine: destroys and frees the slots, then the swap text and the
// frame identifier. Leaves the bound windows alone; a second call does nothing.
void releasePictureSlots();

// Binds the slot of the box to the box's native window.
void bindSlot(std::string_view overlay, std::string_view box);
// The slot of a box by overlay and box name; nullptr for a box without a slot, and
// outside createPictureSlots .. releasePictureSlots.
PictureSlot* pictureSlot(std::string_view overlay, std::string_view box);
std::size_t livePictureSlots();

}  // namespace desk
