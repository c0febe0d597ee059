// Invalidation and the paint cycle: update areas, the painter's order, BeginPaint
// and EndPaint, and presenting what was painted.

#include <functional>

#include "platform/win32/gdi_state.h"
#include "platform/win32/window_system.h"

namespace win32 {
namespace detail {

namespace {

HWND paintingWindow = nullptr;  // whose WM_PAINT is running
bool paintBegun = false;

}  // namespace

// Everything painted after w in the painter's order (w, its children bottom to top,
// then the siblings above it with theirs, and so on up the tree) is damaged within
// the area; what was painted before it lies beneath and stays.
void damage(Window* w, const Region& areaInTop, bool erase) {
    if (!w || areaInTop.empty()) return;
    Window* top = topLevelOf(w);
    if (!top) return;
    bool reached = false;
    std::function<void(Window*, const Region&)> walk = [&](Window* v, const Region& within) {
        if (!(v->style & WS_VISIBLE)) return;
        Region client = Region::fromRect(clientRectInTop(v));
        client.intersect(within);
        if (v == w) reached = true;
        if (reached) {
            Region area = areaInTop;
            area.intersect(client);
            if (!area.empty()) {
                POINT o = clientOriginInTop(v);
                area.translate(int(-o.x), int(-o.y));
                v->update.unite(area);
                sys().updatesMayBePending = true;
                if (erase) v->erase = true;
            }
        }
        for (HWND c : v->children)
            if (Window* child = find(c)) walk(child, client);
    };
    walk(top, Region(0, 0, clientWidth(top), clientHeight(top)));
}

void damageClient(Window* w, bool erase) {
    if (w) damage(w, Region::fromRect(clientRectInTop(w)), erase);
}

void addPresentDamage(Window* top, const Region& areaInTop) {
    if (!top) return;
    Region area = areaInTop;
    area.intersect(0, 0, clientWidth(top), clientHeight(top));
    top->presentDamage.unite(area);
}

void paintTopLevel(Window* top) {
    std::vector<HWND> order;
    std::function<void(Window*)> collect = [&](Window* v) {
        if (!(v->style & WS_VISIBLE)) return;
        order.push_back(v->handle);
        for (HWND c : v->children)
            if (Window* child = find(c)) collect(child);
    };
    collect(top);
    for (HWND h : order) {
        Window* v = find(h);
        if (!v || !isVisible(v) || v->update.empty()) continue;
        HWND outer = paintingWindow;
        bool outerBegun = paintBegun;
        paintingWindow = h;
        paintBegun = false;
        send(v, WM_PAINT);
        // A procedure that never began a paint leaves the area valid, or it would be asked forever.
        if (!paintBegun && (v = find(h))) {
            v->update.clear();
            v->erase = false;
        }
        paintingWindow = outer;
        paintBegun = outerBegun;
    }
}

namespace {

bool treeDamaged(const Window* v) {
    if (!(v->style & WS_VISIBLE)) return false;
    if (!v->update.empty()) return true;
    for (HWND c : v->children)
        if (Window* child = find(c); child && treeDamaged(child)) return true;
    return false;
}

void present(Window* top) {
    if (top->presentDamage.empty() || !(top->style & WS_VISIBLE)) return;
    if (!top->native || !top->surface) {  // nowhere to show it: drop it, or the loop would never rest
        top->presentDamage.clear();
        return;
    }
    cairo_surface_flush(top->surface);
    Region area = std::move(top->presentDamage);
    top->presentDamage = Region();
    if (area.count() > 16) {
        auto e = area.extents();
        backend().present(top->native, top->surface, e.x, e.y, e.width, e.height);
        return;
    }
    for (int i = 0; i < area.count(); ++i) {
        auto r = area.rect(i);
        backend().present(top->native, top->surface, r.x, r.y, r.width, r.height);
    }
}

}  // namespace

// Whether any window at all, shown or not, holds an update area; updates are only
// ever added by damage, which says so.
bool updatesPending() {
    System& s = sys();
    if (!s.updatesMayBePending) return false;
    for (const auto& [key, w] : s.windows)
        if (!w->update.empty()) return true;
    s.updatesMayBePending = false;
    return false;
}

bool anyDamage() {
    const bool updates = updatesPending();
    for (HWND t : sys().topLevels)
        if (Window* top = find(t);
            top && ((updates && treeDamaged(top)) || ((top->style & WS_VISIBLE) && !top->presentDamage.empty())))
            return true;
    return false;
}

bool paintAll() {
    if (!updatesPending()) {
        presentAll();
        return false;
    }
    bool painted = false;
    std::vector<HWND> tops = sys().topLevels;
    for (HWND t : tops)
        if (Window* top = find(t); top && treeDamaged(top)) {
            paintTopLevel(top);
            painted = true;
            // At once: the display shows this window while the next one is painted.
            if ((top = find(t))) present(top);
        }
    presentAll();
    return painted;
}

void presentAll() {
    std::vector<HWND> tops = sys().topLevels;
    for (HWND t : tops)
        if (Window* top = find(t)) present(top);
}

}  // namespace detail

using namespace detail;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (!hwnd) {
        for (HWND t : sys().topLevels) damageClient(find(t), erase);
        return TRUE;
    }
    Window* w = find(hwnd);
    if (!w) return FALSE;
    if (!rect) {
        damageClient(w, erase);
        return TRUE;
    }
    Region area = Region::fromRect(*rect);
    POINT o = clientOriginInTop(w);
    area.translate(int(o.x), int(o.y));
    area.intersect(Region::fromRect(clientRectInTop(w)));
    damage(w, area, erase);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    if (!rect) {
        w->update.clear();
        w->erase = false;
    } else {
        w->update.subtract(Region::fromRect(*rect));
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    if (rect) *rect = w->update.empty() ? RECT{} : w->update.bounds();
    return w->update.empty() ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    Window* top = topLevelOf(find(hwnd));
    if (!top) return FALSE;
    HWND t = top->handle;
    if (treeDamaged(top)) paintTopLevel(top);
    if ((top = find(t))) present(top);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = find(hwnd);
    if (!w || !ps) return nullptr;
    if (hwnd == paintingWindow) paintBegun = true;
    DeviceContext dc;
    dc.kind = DeviceContext::Kind::Paint;
    dc.hwnd = hwnd;
    dc.paintArea = std::move(w->update);
    w->update = Region();
    bool erase = w->erase;
    w->erase = false;
    HDC hdc = newDc(std::move(dc));
    ps->hdc = hdc;
    ps->rcPaint = findDc(hdc)->paintArea.empty() ? RECT{} : findDc(hdc)->paintArea.bounds();
    ps->fErase = FALSE;
    if (erase) ps->fErase = send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (!ps) return FALSE;
    DeviceContext* dc = findDc(ps->hdc);
    if (!dc || dc->kind != DeviceContext::Kind::Paint || dc->hwnd != hwnd) return FALSE;
    noteDrawn(resolve(dc));
    deleteDc(ps->hdc);
    return TRUE;
}

}  // namespace win32
