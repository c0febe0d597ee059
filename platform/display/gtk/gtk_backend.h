#pragma once
// The GTK 3 display backend: one real top-level window for each of ours.

#include <memory>

#include "platform/display/display.h"

namespace display {

// A backend on the default GTK display; nullptr when no display can be opened.
std::unique_ptr<Backend> createGtkBackend();

// Opens the display and installs the GTK backend as display::backend().
// False, and nothing installed, when no display can be opened.
[[nodiscard]] bool installGtkBackend();

}  // namespace display
