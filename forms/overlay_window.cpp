/*
 * Sets the window properties the overlays have in common and takes the picture as a span; controls
 * and any creation handler are added by the caller.
 */
#include "forms/overlay_window.h"

namespace forms {

runtime::FormDesc overlayWindow(std::string name, std::string title, std::span<const std::uint8_t> backgroundPicture) {
    runtime::FormDesc form;
    form.name = std::move(name);
    form.title = std::move(title);
    form.x = 50;
    form.y = 0;
    form.width = 1440;
    form.height = 810;
    form.frame = runtime::Frame::None;
    form.background = runtime::Green;
    form.backgroundPicture = backgroundPicture;
    return form;
}

}  // namespace forms
