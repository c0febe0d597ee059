/*
 * Wraps each embedded PNG array and its separately stored length in a read-only span, since an
 * array declared without bounds carries no size here. Nothing is copied: the spans view static
 * storage, so callers may keep them.
 */
#include "assets/builtin_pictures.h"

#include "assets/embedded_pictures.h"

namespace assets {

std::span<const std::uint8_t> banPickBackground() {
    return {embedded::banPickBackground, embedded::banPickBackgroundSize};
}
std::span<const std::uint8_t> cutsceneBackground() {
    return {embedded::cutsceneBackground, embedded::cutsceneBackgroundSize};
}
std::span<const std::uint8_t> nameStripBackground() {
    return {embedded::nameStripBackground, embedded::nameStripBackgroundSize};
}
std::span<const std::uint8_t> organiserLogo() { return {embedded::organiserLogo, embedded::organiserLogoSize}; }
std::span<const std::uint8_t> gameLogo() { return {embedded::gameLogo, embedded::gameLogoSize}; }
std::span<const std::uint8_t> programIcon() { return {embedded::programIcon, embedded::programIconSize}; }

}  // namespace assets
