// The DC table: window, paint and memory DCs, object selection, colours, modes,
// clipping and saved states, and how a DC reaches its pixels.

#include <memory>
#include <unordered_map>

#include "platform/win32/gdi_state.h"
#include "platform/win32/window_system.h"

namespace win32 {
namespace detail {

namespace {

// Keeps DCs in a table keyed by handle value and works out where each one draws. newDc fills in
// the default objects and stores the record; the other calls look the handle up with findDc and
// read or change that record. resolve computes surface, origin, size and clip afresh on each call,
// so a moved window or a changed clip takes effect at the next use. Releasing a window DC reports
// its effective clip as present damage, and must do so before the record is erased.
std::unordered_map<std::uintptr_t, std::unique_ptr<DeviceContext>>& dcs() {
    // Allocated once and not deleted, so lookups still work for code that runs during static
    // destruction.
    static auto* table = new std::unordered_map<std::uintptr_t, std::unique_ptr<DeviceContext>>();
    return *table;
}

// "No clip of the user's own" as a region: larger than any surface.
Region unbounded() { return Region(-(1 << 29), -(1 << 29), 1 << 30, 1 << 30); }

int regionKind(const Region& r) {
    if (r.empty()) return NULLREGION;
    return r.count() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Keeps the bitmap's back pointer in step with the selection. Stock bitmaps are skipped because
// the default one sits in many memory DCs at once and has no single owner.
void setSelected(HBITMAP bitmap, HDC hdc) {
    if (GdiObject* b = findObject(bitmap, GdiObject::Kind::Bitmap); b && !b->stock) b->selectedInto = hdc;
}

// The effective clip in DC coordinates.
Region clipInDc(DeviceContext* dc) {
    Target t = resolve(dc);
    Region r = t.clip;
    // resolve gives the clip in surface coordinates. With an origin of (10, 20), a clip that
    // starts at (15, 25) becomes one that starts at (5, 5).
    r.translate(-t.originX, -t.originY);
    return r;
}

}  // namespace

DeviceContext* findDc(HDC hdc) {
    if (!hdc) return nullptr;
    auto& table = dcs();
    auto it = table.find(reinterpret_cast<std::uintptr_t>(hdc));
    return it == table.end() ? nullptr : it->second.get();
}

HDC newDc(DeviceContext dc) {
    dc.brush = GetStockObject(WHITE_BRUSH);
    dc.pen = GetStockObject(BLACK_PEN);
    dc.font = GetStockObject(DEFAULT_GUI_FONT);
    // The shared default bitmap is given no surface, so a new memory DC has nothing to draw on
    // until a real bitmap is selected.
    if (dc.kind == DeviceContext::Kind::Memory) dc.bitmap = defaultBitmap();
    HDC handle = reinterpret_cast<HDC>(newHandleValue());
    dcs().emplace(reinterpret_cast<std::uintptr_t>(handle), std::make_unique<DeviceContext>(std::move(dc)));
    return handle;
}

void deleteDc(HDC hdc) {
    DeviceContext* dc = findDc(hdc);
    if (!dc) return;
    setSelected(dc->bitmap, nullptr);
    for (auto& s : dc->saved) setSelected(s.bitmap, nullptr);
    dcs().erase(reinterpret_cast<std::uintptr_t>(hdc));
}

// Returns a Target whose clip is in surface coordinates. Its surface stays null for a null or
// screen DC, for a memory DC whose bitmap has no surface and for a window whose top level has
// none, so test t.surface before passing the result to createContext.
Target resolve(DeviceContext* dc) {
    Target t;
    if (!dc) return t;
    using Kind = DeviceContext::Kind;
    if (dc->kind == Kind::Screen) return t;
    if (dc->kind == Kind::Memory) {
        GdiObject* b = findObject(dc->bitmap, GdiObject::Kind::Bitmap);
        if (!b || !b->surface) return t;
        t.surface = b->surface;
        t.width = cairo_image_surface_get_width(b->surface);
        t.height = cairo_image_surface_get_height(b->surface);
        t.clip = Region(0, 0, t.width, t.height);
    } else {
        Window* w = find(dc->hwnd);
        Window* top = topLevelOf(w);
        if (!top || !top->surface) return t;
        bool whole = dc->kind == Kind::Whole;
        POINT o = whole ? windowOriginInTop(w) : clientOriginInTop(w);
        RECT area = whole ? windowRectInTop(w) : clientRectInTop(w);
        t.surface = top->surface;
        t.top = top;
        t.originX = int(o.x);
        t.originY = int(o.y);
        t.width = int(area.right - area.left);
        t.height = int(area.bottom - area.top);
        t.clip = visibleRegion(w, whole);
        if (dc->kind == Kind::Paint) {
            Region painted = dc->paintArea;
            painted.translate(t.originX, t.originY);
            t.clip.intersect(painted);
        }
    }
    // The user's clip is stored in DC coordinates and only a copy is shifted, so it follows the
    // window when the origin changes.
    if (dc->userClip) {
        Region user = *dc->userClip;
        user.translate(t.originX, t.originY);
        t.clip.intersect(user);
    }
    return t;
}

cairo_t* createContext(const Target& target) {
    cairo_t* cr = cairo_create(target.surface);
    // The clip is already in surface coordinates, so it has to be applied before the translation,
    // which would otherwise shift it by the origin a second time.
    target.clip.clip(cr);
    cairo_translate(cr, target.originX, target.originY);
    return cr;
}

void noteDrawn(const Target& target) {
    if (target.top) addPresentDamage(target.top, target.clip);
}

}  // namespace detail

using namespace detail;

HDC GetDC(HWND hwnd) {
    DeviceContext dc;
    if (!hwnd) {
        dc.kind = DeviceContext::Kind::Screen;
    } else {
        if (!find(hwnd)) return nullptr;
        dc.kind = DeviceContext::Kind::Client;
        dc.hwnd = hwnd;
    }
    return newDc(std::move(dc));
}

HDC GetWindowDC(HWND hwnd) {
    if (!find(hwnd)) return nullptr;
    DeviceContext dc;
    dc.kind = DeviceContext::Kind::Whole;
    dc.hwnd = hwnd;
    return newDc(std::move(dc));
}

// The window argument is ignored; the DC's own kind decides. Memory and paint DCs are refused with
// 0 and stay in the table.
int ReleaseDC(HWND, HDC hdc) {
    DeviceContext* dc = findDc(hdc);
    using Kind = DeviceContext::Kind;
    if (!dc || (dc->kind != Kind::Client && dc->kind != Kind::Whole && dc->kind != Kind::Screen)) return 0;
    noteDrawn(resolve(dc));
    deleteDc(hdc);
    return 1;
}

HDC CreateCompatibleDC(HDC hdc) {
    if (hdc && !findDc(hdc)) return nullptr;
    DeviceContext dc;
    dc.kind = DeviceContext::Kind::Memory;
    return newDc(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || dc->kind == DeviceContext::Kind::Paint) return FALSE;  // EndPaint releases those
    if (dc->kind != DeviceContext::Kind::Memory) noteDrawn(resolve(dc));
    deleteDc(hdc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = findDc(hdc);
    GdiObject* o = findObject(object);
    if (!dc || !o) return nullptr;
    HGDIOBJ previous = nullptr;
    switch (o->kind) {
    case GdiObject::Kind::Bitmap:
        if (dc->kind != DeviceContext::Kind::Memory) return nullptr;
        // A bitmap can be selected into one live DC at a time. A back pointer to a DC that no
        // longer exists does not block the selection.
        if (o->selectedInto && o->selectedInto != hdc && findDc(o->selectedInto)) return nullptr;
        previous = dc->bitmap;
        // The old bitmap is unmarked before the new one is marked. In the reverse order, selecting
        // the bitmap that is already in place would leave it marked as free.
        setSelected(previous, nullptr);
        dc->bitmap = object;
        setSelected(object, hdc);
        break;
    case GdiObject::Kind::Brush: previous = dc->brush; dc->brush = object; break;
    case GdiObject::Kind::Pen: previous = dc->pen; dc->pen = object; break;
    case GdiObject::Kind::Font: previous = dc->font; dc->font = object; break;
    }
    return previous;
}

HGDIOBJ GetCurrentObjectBitmap(HDC hdc) {
    DeviceContext* dc = findDc(hdc);
    return dc ? dc->bitmap : nullptr;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = findDc(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->textColor;
    // Dropping the high byte means a colour set here can't be mistaken for CLR_INVALID, the
    // failure result.
    dc->textColor = color & 0xFFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC hdc) {
    DeviceContext* dc = findDc(hdc);
    return dc ? dc->textColor : CLR_INVALID;
}

int SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

int GetBkMode(HDC hdc) {
    DeviceContext* dc = findDc(hdc);
    return dc ? dc->bkMode : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = findDc(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->bkColor;
    dc->bkColor = color & 0xFFFFFF;
    return previous;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = findDc(hdc);
    if (!dc) return ERROR;
    Region r = Region::fromRect(RECT{left, top, right, bottom});
    if (dc->userClip) dc->userClip->intersect(r);
    else dc->userClip = std::move(r);
    // The kind describes the effective clip, so a rectangle wholly outside the visible area gives
    // NULLREGION even though it is not empty itself.
    return regionKind(clipInDc(dc));
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = findDc(hdc);
    if (!dc) return ERROR;
    if (!dc->userClip) dc->userClip = unbounded();
    dc->userClip->subtract(Region::fromRect(RECT{left, top, right, bottom}));
    return regionKind(clipInDc(dc));
}

int GetClipBox(HDC hdc, RECT* rect) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !rect) return ERROR;
    Region r = clipInDc(dc);
    *rect = r.empty() ? RECT{} : r.bounds();
    return regionKind(r);
}

int SaveDC(HDC hdc) {
    DeviceContext* dc = findDc(hdc);
    if (!dc) return 0;
    dc->saved.push_back(DeviceContext::Saved{dc->brush, dc->pen, dc->font, dc->bitmap, dc->textColor,
                                             dc->bkColor, dc->bkMode, dc->position, dc->userClip});
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || saved == 0) return FALSE;
    int count = int(dc->saved.size());
    // Positive values are levels as returned by SaveDC, negative ones count back from the newest.
    // With three states saved, 3 and -1 both give index 2.
    int index = saved < 0 ? count + saved : saved - 1;
    if (index < 0 || index >= count) return FALSE;
    // Copied out first, because the resize below removes this entry together with the newer ones.
    DeviceContext::Saved s = dc->saved[index];
    dc->saved.resize(index);
    if (s.bitmap != dc->bitmap) {
        GdiObject* b = findObject(s.bitmap, GdiObject::Kind::Bitmap);
        // Since the save, the bitmap may have been deleted or selected into another DC. The
        // current bitmap then stays, while the rest of the state is still restored.
        bool free = b && (!b->selectedInto || b->selectedInto == hdc || !findDc(b->selectedInto));
        if (free) {
            setSelected(dc->bitmap, nullptr);
            dc->bitmap = s.bitmap;
            setSelected(s.bitmap, hdc);
        }
    }
    dc->brush = s.brush;
    dc->pen = s.pen;
    dc->font = s.font;
    dc->textColor = s.textColor;
    dc->bkColor = s.bkColor;
    dc->bkMode = s.bkMode;
    dc->position = s.position;
    dc->userClip = std::move(s.userClip);
    return TRUE;
}

}  // namespace win32
