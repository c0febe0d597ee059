// A top-level window's icon, which only the display backend shows.

#include <vector>

#include "platform/win32/window_system.h"

namespace win32 {

namespace {
constexpr int MaxIconSide = 1024;  // beyond any icon a window manager shows
}

BOOL SetWindowIconPixels(HWND topLevel, int width, int height, const std::uint32_t* premultipliedArgb) {
    detail::Window* w = detail::find(topLevel);
    if (!w || w->isChild() || !w->native || !premultipliedArgb) return FALSE;
    if (width < 1 || height < 1 || width > MaxIconSide || height > MaxIconSide) return FALSE;
    std::vector<std::uint32_t> pixels(premultipliedArgb, premultipliedArgb + std::size_t(width) * height);
    detail::backend().setIcon(w->native, width, height, pixels);
    return TRUE;
}

}  // namespace win32
