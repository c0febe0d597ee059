/*
 * Draws decoded pictures onto device contexts through cairo. A graphics object stores just the
 * HDC, and a draw looks up both the graphics and the image among the live objects first, so a
 * deleted or unknown one yields InvalidParameter.
 */
#include <cmath>

#include "platform/gdiplus/gdiplus_objects.h"
#include "platform/win32/cairo_bridge.h"

namespace gdiplus {

GpStatus GdipCreateFromHDC(HDC hdc, GpGraphics** graphics) {
    if (graphics == nullptr)
        return InvalidParameter;
    *graphics = nullptr;
    // A trial access, dropped at once, so that a DC without a cairo context is refused here and
    // not first at a draw.
    if (!win32::bridge::DcCairo(hdc).cr())
        return InvalidParameter;
    auto made = std::make_unique<GpGraphics>();
    made->hdc = hdc;
    *graphics = detail::adoptGraphics(std::move(made));
    return Ok;
}

GpStatus GdipDeleteGraphics(GpGraphics* graphics) {
    return detail::deleteGraphics(graphics) ? Ok : InvalidParameter;
}

GpStatus GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width, REAL height) {
    GpGraphics* g = detail::liveGraphics(graphics);
    GpImage* picture = detail::liveImage(image);
    if (!g || !picture || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height))
        return InvalidParameter;
    // The DC is reached afresh at each draw: it draws wherever its selected
    // bitmap or window is now.
    win32::bridge::DcCairo target(g->hdc);
    // The DC had a context when the graphics was created; losing it since is reported apart from
    // bad arguments.
    if (!target.cr())
        return Win32Error;
    imaging::drawScaled(target.cr(), picture->pixels, x, y, width, height);
    return Ok;
}

}  // namespace gdiplus
