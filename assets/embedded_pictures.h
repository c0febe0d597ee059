#pragma once
// The PNG bytes that the build embeds from assets/*.png (see embed_png.cmake).

#include <cstddef>
#include <cstdint>

namespace assets::embedded {

extern const std::uint8_t banPickBackground[];
extern const std::size_t banPickBackgroundSize;
extern const std::uint8_t cutsceneBackground[];
extern const std::size_t cutsceneBackgroundSize;
extern const std::uint8_t nameStripBackground[];
extern const std::size_t nameStripBackgroundSize;
extern const std::uint8_t organiserLogo[];
extern const std::size_t organiserLogoSize;
extern const std::uint8_t gameLogo[];
extern const std::size_t gameLogoSize;
extern const std::uint8_t programIcon[];
extern const std::size_t programIconSize;

}  // namespace assets::embedded
