#pragma once
// The pictures built into the program: PNG bytes, constant for the whole run.

#include <cstdint>
#include <span>

namespace assets {

std::span<const std::uint8_t> banPickBackground();    // 1920x1080
std::span<const std::uint8_t> cutsceneBackground();   // 1920x1080
std::span<const std::uint8_t> nameStripBackground();  // 1920x1080
std::span<const std::uint8_t> organiserLogo();        // 639x639
std::span<const std::uint8_t> gameLogo();             // 145x81
std::span<const std::uint8_t> programIcon();          // 16x16

}  // namespace assets
