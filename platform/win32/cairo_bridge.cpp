// The bridge from DCs and bitmaps to their cairo surfaces, and the test hooks.

#include "platform/win32/cairo_bridge.h"

#include "platform/win32/gdi_state.h"
#include "platform/win32/window_system.h"

namespace win32::bridge {

using namespace detail;

// Gives drawing code and tests direct reach to the cairo surfaces behind DCs, bitmaps and windows.
// DcCairo resolves its DC when built and again when destroyed, the second time to record present
// damage, so the DC must still exist then for that damage to be noted. With no surface to draw on,
// the object stays inert. The lookups resolve handles afresh and keep no state of their own.
DcCairo::DcCairo(HDC hdc) {
    DeviceContext* dc = findDc(hdc);
    Target t = resolve(dc);
    if (!t.surface) return;
    hdc_ = hdc;
    cr_ = createContext(t);
    width_ = t.width;
    height_ = t.height;
}

DcCairo::~DcCairo() {
    if (!cr_) return;
    cairo_destroy(cr_);
    if (DeviceContext* dc = findDc(hdc_)) noteDrawn(resolve(dc));
}

cairo_surface_t* bitmapSurface(HBITMAP bitmap) {
    GdiObject* b = findObject(bitmap, GdiObject::Kind::Bitmap);
    return b ? b->surface : nullptr;
}

HBITMAP bitmapFromSurface(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return nullptr;
    cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return nullptr;
    if (cairo_image_surface_get_width(surface) <= 0 || cairo_image_surface_get_height(surface) <= 0) return nullptr;
    // The extra reference goes to the new bitmap, whose destructor drops it; the caller still owns
    // its own.
    return addBitmap(cairo_surface_reference(surface));
}

cairo_surface_t* topLevelSurface(HWND hwnd) {
    Window* top = topLevelOf(find(hwnd));
    return top ? top->surface : nullptr;
}

display::NativeId nativeWindow(HWND hwnd) {
    Window* top = topLevelOf(find(hwnd));
    return top ? top->native : 0;
}

void resetWindowSystem() {
    System& s = sys();
    while (!s.topLevels.empty()) {
        HWND t = s.topLevels.back();
        if (!DestroyWindow(t)) {
            // A window already on its way out: take it off the list regardless.
            s.topLevels.pop_back();
        }
    }
    // Leftover windows are parked in the graveyard, not freed at once, because a reset made while
    // a message is being dispatched could otherwise free a window that is still in use up the
    // stack.
    for (auto& entry : s.windows) s.graveyard.push_back(std::move(entry.second));
    s.windows.clear();
    if (s.dispatchDepth == 0) s.graveyard.clear();
    {
        std::lock_guard lock(s.queueMutex);
        s.queue.clear();
    }
    s.ready.clear();
    s.quitPosted = false;
    s.focus = s.capture = s.active = s.hover = nullptr;
    s.leftDown = false;
    s.drag = DragState{};
    s.cursor = POINT{};
}

}  // namespace win32::bridge
