#pragma once
// What the three broadcast overlays share: frameless 1440x810 at 50,0 over green,
// with a background picture stretched across the whole window.

#include <cstdint>
#include <span>
#include <string>

#include "platform/runtime/form.h"

namespace forms {

runtime::FormDesc overlayWindow(std::string name, std::string title, std::span<const std::uint8_t> backgroundPicture);

}  // namespace forms
