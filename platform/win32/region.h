/*
 * Gives a cairo region value semantics: copying duplicates it, moving hands over the pointer, and
 * the destructor frees what is still held. Set operations change the object in place. Coordinates
 * carry no frame of reference, so callers translate both operands into the same space first.
 */
#pragma once
// An owned cairo region, the currency of update areas and clipping.

#include <cairo.h>

#include <utility>

#include "platform/win32/types.h"

namespace win32::detail {

class Region {
public:
    Region() : region_(cairo_region_create()) {}
    explicit Region(const cairo_rectangle_int_t& rect) : region_(cairo_region_create_rectangle(&rect)) {}
    Region(int x, int y, int width, int height) : Region(cairo_rectangle_int_t{x, y, width, height}) {}
    Region(const Region& other) : region_(cairo_region_copy(other.region_)) {}
    // The source is left with a null pointer and must be assigned a new Region before it is used
    // again.
    Region(Region&& other) noexcept : region_(other.region_) { other.region_ = nullptr; }
    // Taking the argument by value serves copy and move alike; after the swap the old region is
    // freed with the parameter.
    Region& operator=(Region other) noexcept {
        std::swap(region_, other.region_);
        return *this;
    }
    ~Region() {
        if (region_) cairo_region_destroy(region_);
    }

    static Region fromRect(const RECT& r) {
        // Right and bottom are exclusive, so 10,10,30,20 becomes a 20 by 10 rectangle at 10,10. An
        // inverted or flat rectangle gives an empty region.
        if (r.right <= r.left || r.bottom <= r.top) return Region();
        return Region(int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top));
    }

    cairo_region_t* get() const { return region_; }
    bool empty() const { return cairo_region_is_empty(region_); }
    void clear() { *this = Region(); }
    void unite(const Region& other) { cairo_region_union(region_, other.region_); }
    void unite(int x, int y, int w, int h) {
        if (w <= 0 || h <= 0) return;
        cairo_rectangle_int_t r{x, y, w, h};
        cairo_region_union_rectangle(region_, &r);
    }
    void intersect(const Region& other) { cairo_region_intersect(region_, other.region_); }
    void intersect(int x, int y, int w, int h) {
        // A negative size is clamped to zero so that the result becomes empty; returning early, as
        // unite and subtract do, would leave the region unchanged.
        cairo_rectangle_int_t r{x, y, w < 0 ? 0 : w, h < 0 ? 0 : h};
        cairo_region_intersect_rectangle(region_, &r);
    }
    void subtract(const Region& other) { cairo_region_subtract(region_, other.region_); }
    void subtract(int x, int y, int w, int h) {
        if (w <= 0 || h <= 0) return;
        cairo_rectangle_int_t r{x, y, w, h};
        cairo_region_subtract_rectangle(region_, &r);
    }
    void translate(int dx, int dy) { cairo_region_translate(region_, dx, dy); }
    bool contains(int x, int y) const { return cairo_region_contains_point(region_, x, y); }
    int count() const { return cairo_region_num_rectangles(region_); }
    // The index must lie from 0 to count() - 1.
    cairo_rectangle_int_t rect(int i) const {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region_, i, &r);
        return r;
    }
    cairo_rectangle_int_t extents() const {
        cairo_rectangle_int_t r;
        cairo_region_get_extents(region_, &r);
        return r;
    }
    RECT bounds() const {
        auto e = extents();
        return RECT{e.x, e.y, e.x + e.width, e.y + e.height};
    }
    // Restricts drawing on cr to this region (in cr's current user space).
    void clip(cairo_t* cr) const {
        int n = count();
        for (int i = 0; i < n; ++i) {
            auto r = rect(i);
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        }
        if (n == 0) cairo_rectangle(cr, 0, 0, 0, 0);
        // The new clip is intersected with the one already on cr, so it can narrow drawing but not
        // widen it.
        cairo_clip(cr);
    }

private:
    cairo_region_t* region_;
};

}  // namespace win32::detail
