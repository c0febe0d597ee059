// Places, sizes, stacking order, visibility and the enabled state.

#include <algorithm>

#include "platform/win32/window_system.h"

namespace win32 {
namespace detail {

namespace {

// The nominal frame of a framed top-level window.
constexpr int FrameSide = 3;
constexpr int FrameTop = 26;
constexpr int FrameBottom = 3;

int outerWidth(const Window* w) { return int(std::max<LONG>(0, w->rect.right - w->rect.left)); }
int outerHeight(const Window* w) { return int(std::max<LONG>(0, w->rect.bottom - w->rect.top)); }

}  // namespace

// A framed outer width of 206 gives 206 - 6 = 200. A window narrower than its frame gives 0 rather
// than a negative size.
int clientWidth(const Window* w) {
    int width = outerWidth(w) - (w->framed ? 2 * FrameSide : 0);
    return std::max(0, width);
}

// A framed outer height of 129 gives 129 - 26 - 3 = 100.
int clientHeight(const Window* w) {
    int height = outerHeight(w) - (w->framed ? FrameTop + FrameBottom : 0);
    return std::max(0, height);
}

// Adds up offsets below the top-level window, whose own screen place is left out. A child at (10,
// 20) in a panel at (5, 5) gives (15, 25). Children have no frame, so their outer and client
// corners coincide.
POINT clientOriginInTop(const Window* w) {
    POINT p;
    for (; w && w->parent; w = parentOf(w)) {
        p.x += w->rect.left;
        p.y += w->rect.top;
    }
    return p;
}

POINT windowOriginInTop(const Window* w) {
    if (w->isChild()) return clientOriginInTop(w);
    // The frame lies outside the client area, so the outer corner of a framed window is at (-3,
    // -26).
    return w->framed ? POINT{-FrameSide, -FrameTop} : POINT{};
}

// Continues from the top-level client area to the screen. A child at (10, 20) in a framed window
// at (100, 100) gives (10 + 100 + 3, 20 + 100 + 26) = (113, 146).
POINT clientOriginOnScreen(const Window* w) {
    POINT p = clientOriginInTop(w);
    const Window* top = w;
    while (top->parent) top = parentOf(top);
    p.x += top->rect.left + (top->framed ? FrameSide : 0);
    p.y += top->rect.top + (top->framed ? FrameTop : 0);
    return p;
}

RECT clientRectInTop(const Window* w) {
    POINT o = clientOriginInTop(w);
    return RECT{o.x, o.y, o.x + clientWidth(w), o.y + clientHeight(w)};
}

RECT windowRectInTop(const Window* w) {
    POINT o = windowOriginInTop(w);
    return RECT{o.x, o.y, o.x + outerWidth(w), o.y + outerHeight(w)};
}

// Works in the top-level window's client coordinates. It starts with the full rectangle and takes
// away what ancestors, higher siblings and children hide; a window that is itself hidden or has a
// hidden ancestor gives an empty region.
Region visibleRegion(const Window* w, bool wholeWindow) {
    if (!isVisible(w)) return Region();
    Region r = Region::fromRect(wholeWindow ? windowRectInTop(w) : clientRectInTop(w));
    for (const Window* x = w; x->parent; x = parentOf(x)) {
        const Window* p = parentOf(x);
        r.intersect(Region::fromRect(clientRectInTop(p)));
        // Tested at each level, so a window covering one of the ancestors is cut out too, provided
        // that ancestor has the style.
        if (x->style & WS_CLIPSIBLINGS) {
            auto& siblings = p->children;
            auto it = std::find(siblings.begin(), siblings.end(), x->handle);
            // Siblings are listed from bottom to top, so those after x lie above it. This relies
            // on x being in its parent's list.
            for (++it; it < siblings.end(); ++it)
                if (Window* s = find(*it); s && (s->style & WS_VISIBLE)) r.subtract(Region::fromRect(windowRectInTop(s)));
        }
    }
    const Window* top = w;
    while (top->parent) top = parentOf(top);
    // Cuts to what the surface can hold, which removes the frame when wholeWindow is asked for a
    // framed window.
    r.intersect(0, 0, clientWidth(top), clientHeight(top));
    if (w->style & WS_CLIPCHILDREN)
        for (HWND c : w->children)
            if (Window* child = find(c); child && (child->style & WS_VISIBLE))
                r.subtract(Region::fromRect(windowRectInTop(child)));
    return r;
}

void resizeSurface(Window* top) {
    int width = clientWidth(top), height = clientHeight(top);
    if (top->surface && cairo_image_surface_get_width(top->surface) == width &&
        cairo_image_surface_get_height(top->surface) == height)
        return;
    cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // cairo reports failure through the status, not a null pointer. The old surface is kept, so
    // the window can still be drawn.
    if (cairo_surface_status(fresh) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(fresh);
        return;
    }
    if (top->surface) {
        cairo_t* cr = cairo_create(fresh);
        // Carries the old pixels over, so the unchanged part has content until it is repainted.
        cairo_set_source_surface(cr, top->surface, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(top->surface);
    }
    top->surface = fresh;
    // Damage waiting to be presented may reach past the new edges after shrinking.
    top->presentDamage.intersect(0, 0, width, height);
    if (top->native) backend().resizeWindow(top->native, width, height);
}

namespace {

void showInternal(Window* w, bool show) {
    bool visible = w->style & WS_VISIBLE;
    if (visible == show) return;
    // Done before the bit is cleared, while the window still counts as visible. The parent is
    // damaged because it has to paint the place uncovered.
    if (!show && isVisible(w) && w->isChild()) damage(parentOf(w), Region::fromRect(windowRectInTop(w)), true);
    if (show) w->style |= WS_VISIBLE;
    else w->style &= ~WS_VISIBLE;
    if (!w->isChild()) {
        if (w->native) backend().showWindow(w->native, show);
        // Tool windows such as tips and lists do not take the activation when they appear.
        if (show && !(w->exStyle & WS_EX_TOOLWINDOW)) sys().active = w->handle;
    }
    if (show) {
        if (w->isChild()) damage(w, Region::fromRect(windowRectInTop(w)), true);
        else damageClient(w, true);
    } else {
        // Input state that points into a hidden window would reach it no more.
        System& s = sys();
        for (HWND* h : {&s.capture, &s.hover})
            if (Window* x = find(*h))
                for (Window* a = x; a; a = parentOf(a))
                    if (a == w) {
                        *h = nullptr;
                        break;
                    }
    }
}

// A top-level window to the top, and the windows it owns above it, as the original
// platform keeps them: a dialog never goes beneath the window it belongs to.
void raiseTopLevel(Window* w) {
    std::vector<HWND>& list = sys().topLevels;
    list.erase(std::remove(list.begin(), list.end(), w->handle), list.end());
    list.push_back(w->handle);
    if (w->native) backend().raiseWindow(w->native);
    // Gathered before recursing, since each recursive call reorders the list. They are raised in
    // their present order, so owned windows keep their places relative to one another.
    std::vector<Window*> owned;
    for (HWND t : list)
        if (Window* o = find(t); o && o->owner == w->handle) owned.push_back(o);
    for (Window* o : owned) raiseTopLevel(o);
}

// Moves w in its stacking list; false when insertAfter names nothing usable.
bool restack(Window* w, HWND insertAfter) {
    System& s = sys();
    std::vector<HWND>& list = w->isChild() ? parentOf(w)->children : s.topLevels;
    auto erase = [&] { list.erase(std::remove(list.begin(), list.end(), w->handle), list.end()); };
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST) {
        // Only a top-level window gets the topmost bit; for a child HWND_TOPMOST works as
        // HWND_TOP.
        if (insertAfter == HWND_TOPMOST && !w->isChild()) w->exStyle |= WS_EX_TOPMOST;
        if (!w->isChild()) {
            raiseTopLevel(w);
            return true;
        }
        erase();
        list.push_back(w->handle);
        return true;
    }
    if (insertAfter == HWND_BOTTOM) {
        erase();
        list.insert(list.begin(), w->handle);
        return true;
    }
    // A window cannot be placed relative to itself, so the order stays and the call counts as
    // done.
    if (insertAfter == w->handle) return true;
    auto it = std::find(list.begin(), list.end(), insertAfter);
    // Checked before anything is erased, so a failure leaves the list intact.
    if (it == list.end()) return false;
    erase();
    // Erasing shifted the entries, so the old iterator cannot be used. Putting A beneath C in {A,
    // B, C} gives {B, C}, then {B, A, C}.
    it = std::find(list.begin(), list.end(), insertAfter);
    list.insert(it, w->handle);  // just beneath the window named
    return true;
}

bool validInsertAfter(Window* w, HWND insertAfter) {
    if (insertAfter == HWND_TOP || insertAfter == HWND_BOTTOM || insertAfter == HWND_TOPMOST) return true;
    Window* other = find(insertAfter);
    // Both must be in the same stacking list: children of one parent, or two top-level windows,
    // whose parents are both null.
    return other && other->parent == w->parent;
}

}  // namespace
}  // namespace detail

using namespace detail;

BOOL IsWindowVisible(HWND hwnd) { return isVisible(find(hwnd)) ? TRUE : FALSE; }

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = find(hwnd);
    return w && isEnabled(w) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    bool wasDisabled = w->style & WS_DISABLED;
    // Nothing to change, so no WM_ENABLE is sent; enabling an enabled window returns FALSE here.
    if (wasDisabled == !enable) return wasDisabled;
    if (enable) w->style &= ~WS_DISABLED;
    else w->style |= WS_DISABLED;
    if (!w->isChild() && w->native) backend().setEnabled(w->native, enable);
    if (!enable) {
        System& s = sys();
        // The focus may be on a descendant, so the climb looks for w among its ancestors too.
        for (Window* f = find(s.focus); f; f = parentOf(f))
            if (f == w) {
                SetFocus(nullptr);
                break;
            }
        for (Window* c = find(s.capture); c; c = parentOf(c))
            if (c == w) {
                ReleaseCapture();
                break;
            }
    }
    // Giving up focus or capture can run procedures, hence the fresh lookup.
    if ((w = find(hwnd))) send(w, WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled;
}

BOOL ShowWindow(HWND hwnd, int cmd) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    // The window's own bit, so a shown child of a hidden parent still reports TRUE.
    bool wasVisible = w->style & WS_VISIBLE;
    bool show = cmd != SW_HIDE;
    if (wasVisible != show) {
        // Sent before the change, so a handler still sees the old style; it may also destroy the
        // window.
        send(w, WM_SHOWWINDOW, show ? 1 : 0, 0);
        if ((w = find(hwnd))) showInternal(w, show);
    }
    return wasVisible;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = find(hwnd);
    if (!w || !rect) return FALSE;
    if (!w->isChild()) {
        *rect = w->rect;
        return TRUE;
    }
    // A child's rectangle is relative to its parent's client area, so the parent's origin is
    // added: origin x = 103 and left = 10 give 113.
    POINT o = clientOriginOnScreen(parentOf(w));
    *rect = RECT{o.x + w->rect.left, o.y + w->rect.top, o.x + w->rect.right, o.y + w->rect.bottom};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = find(hwnd);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, clientWidth(w), clientHeight(w)};
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    Window* w = find(hwnd);
    if (!w || !point) return FALSE;
    POINT o = clientOriginOnScreen(w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    Window* w = find(hwnd);
    if (!w || !point) return FALSE;
    POINT o = clientOriginOnScreen(w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

// Checks its arguments first, then sets the rectangle, order, damage and visibility, and sends
// messages last. A refused call therefore leaves the window as it was.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    if (!(flags & SWP_NOSIZE) && (cx < 0 || cy < 0)) return FALSE;
    bool reorder = !(flags & SWP_NOZORDER);
    if (reorder && !validInsertAfter(w, insertAfter)) return FALSE;

    RECT old = w->rect;
    RECT next = old;
    // A move alone keeps the size by shifting right and bottom along.
    if (!(flags & SWP_NOMOVE)) next = RECT{x, y, x + (old.right - old.left), y + (old.bottom - old.top)};
    if (!(flags & SWP_NOSIZE)) {
        // Measured from the new left edge, so moving and sizing combine: x = 20 with cx = 50 gives
        // right = 70.
        next.right = next.left + cx;
        next.bottom = next.top + cy;
    }
    bool moved = next.left != old.left || next.top != old.top;
    bool sized = (next.right - next.left) != (old.right - old.left) ||
                 (next.bottom - next.top) != (old.bottom - old.top);
    bool redraw = !(flags & SWP_NOREDRAW) && isVisible(w);

    Region before;
    // The old place has to be recorded before w->rect changes, as it is computed from it.
    if (w->isChild() && redraw) before = Region::fromRect(windowRectInTop(w));
    w->rect = next;
    // True for any accepted reorder, even one that leaves the order as it was, so a child is then
    // repainted without having moved.
    bool restacked = reorder && restack(w, insertAfter);
    if (w->isChild()) {
        if (redraw && (moved || sized || restacked)) {
            // Old and new places together: the parent paints what was uncovered and the child its
            // new area.
            before.unite(Region::fromRect(windowRectInTop(w)));
            damage(parentOf(w), before, true);
        }
    } else {
        if (moved && w->native) backend().moveWindow(w->native, int(next.left), int(next.top));
        if (sized) {
            // The surface must have the new size before the client area is damaged for repainting.
            resizeSurface(w);
            if (!(flags & SWP_NOREDRAW)) damageClient(w, true);
        }
        if (reorder && !(flags & SWP_NOACTIVATE) && !(w->exStyle & WS_EX_TOOLWINDOW)) sys().active = hwnd;
    }
    // Shown after placing, so the window appears at its new place.
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    // ShowWindow and the WM_MOVE handler can each destroy the window, so it is looked up before
    // each message. The values are read afresh in case a handler moved it again.
    if (moved && (w = find(hwnd))) send(w, WM_MOVE, 0, MAKELPARAM(int(w->rect.left), int(w->rect.top)));
    if (sized && (w = find(hwnd))) send(w, WM_SIZE, 0, MAKELPARAM(clientWidth(w), clientHeight(w)));
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    // SWP_NOZORDER makes the null insertAfter ignored; without it, null would mean HWND_TOP.
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

HWND WindowFromPoint(POINT p) {
    System& s = sys();
    // Topmost windows lie above the others.
    for (int pass = 0; pass < 2; ++pass) {
        // Backwards, because the end of the list is the top of the stacking order.
        for (auto it = s.topLevels.rbegin(); it != s.topLevels.rend(); ++it) {
            Window* t = find(*it);
            if (!t || !(t->style & WS_VISIBLE)) continue;
            // The first pass takes only topmost windows, the second only the others.
            if (bool(t->exStyle & WS_EX_TOPMOST) != (pass == 0)) continue;
            const RECT& r = t->rect;
            // Right and bottom are exclusive, so two windows side by side do not both claim the
            // shared edge.
            if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) continue;
            Window* w = t;
            // Goes down one level per round and ends when no child of w contains the point.
            for (bool descended = true; descended;) {
                descended = false;
                POINT o = clientOriginOnScreen(w);
                for (auto c = w->children.rbegin(); c != w->children.rend(); ++c) {
                    Window* child = find(*c);
                    // A hidden or disabled child is passed over, so the point goes to a sibling
                    // beneath it or to the parent.
                    if (!child || !(child->style & WS_VISIBLE) || (child->style & WS_DISABLED)) continue;
                    const RECT& cr = child->rect;
                    LONG cx = p.x - o.x, cy = p.y - o.y;
                    if (cx >= cr.left && cx < cr.right && cy >= cr.top && cy < cr.bottom) {
                        w = child;
                        descended = true;
                        // Has to leave the loop at once, since w now names the child while the
                        // iterator belongs to the former window's list.
                        break;
                    }
                }
            }
            // The first top-level window containing the point decides, even when the point is on
            // its frame and no child matches.
            return w->handle;
        }
    }
    return nullptr;
}

}  // namespace win32
