#pragma once
// For the platform's own drawing code (GDI+, the runtime's controls): reach the
// cairo surface behind a DC or a bitmap. Nothing above platform/ includes this.

#include <cairo.h>

#include "platform/display/display.h"
#include "platform/win32/types.h"

namespace win32::bridge {

// A cairo context that draws where the DC draws: into its selected bitmap or its
// window's top-level surface, translated to the DC's origin and clipped to the
// DC's clip area. Invalid (cr() == nullptr) for a bad DC or a memory DC with no bitmap.
class DcCairo {
public:
    explicit DcCairo(HDC hdc);
    ~DcCairo();
    DcCairo(const DcCairo&) = delete;
    DcCairo& operator=(const DcCairo&) = delete;
    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }    // extent of the DC's drawing area
    int height() const { return height_; }

private:
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    HDC hdc_ = nullptr;
};

// The ARGB32 image surface of a bitmap (borrowed), nullptr for a bad handle.
cairo_surface_t* bitmapSurface(HBITMAP bitmap);
// A new bitmap holding a reference to the surface (ARGB32 image surface).
HBITMAP bitmapFromSurface(cairo_surface_t* surface);

// The client surface of the top-level window that holds hwnd (borrowed; RGB24),
// nullptr for a bad handle. For tests and the headless driver.
cairo_surface_t* topLevelSurface(HWND hwnd);
// The display backend's window behind the top-level window that holds hwnd; 0 for a bad handle.
display::NativeId nativeWindow(HWND hwnd);
// For tests: destroys every window (each gets its WM_DESTROY), empties the message
// queue and forgets focus, capture, the pointer and a pending quit. Classes stay.
void resetWindowSystem();

}  // namespace win32::bridge
