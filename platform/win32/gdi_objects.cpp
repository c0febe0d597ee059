// The GDI object table: bitmaps, brushes, pens and fonts, stock objects and
// system colours.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/imaging/uncleared_surface.h"
#include "platform/win32/gdi_state.h"
#include "platform/win32/text_layout.h"
#include "platform/win32/text_layout_cache.h"
#include "platform/win32/window.h"
#include "platform/win32/window_system.h"

namespace win32 {
namespace detail {

namespace {

// Larger bitmaps are refused: a side beyond what cairo takes, or more memory than
// any window of ours needs.
constexpr int MaxBitmapSide = 32767;
// 67,108,864 pixels, which is 256 MiB at four bytes each. The side limit alone would let through
// 32767 by 32767, about sixteen times as many.
constexpr long long MaxBitmapPixels = 64LL * 1024 * 1024;

// Maps handle values to the objects it owns; erasing an entry also releases the object's surface
// or font description. The table itself is not deleted, so it stays usable during static
// destruction.
std::unordered_map<std::uintptr_t, std::unique_ptr<GdiObject>>& objects() {
    static auto* table = new std::unordered_map<std::uintptr_t, std::unique_ptr<GdiObject>>();
    return *table;
}

HGDIOBJ add(std::unique_ptr<GdiObject> object) {
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(newHandleValue());
    // Objects live on the heap behind a unique_ptr, so pointers from findObject stay good while
    // the table grows, until that object is erased.
    objects().emplace(reinterpret_cast<std::uintptr_t>(handle), std::move(object));
    return handle;
}

std::unique_ptr<GdiObject> makeBrush(COLORREF color, bool null) {
    auto b = std::make_unique<GdiObject>(GdiObject::Kind::Brush);
    b->color = color;
    b->null = null;
    return b;
}

std::unique_ptr<GdiObject> makePen(COLORREF color, int width, bool null) {
    auto p = std::make_unique<GdiObject>(GdiObject::Kind::Pen);
    p->color = color;
    // Width 0 means a one-pixel pen in GDI, so the stored width is at least 1.
    p->penWidth = std::max(1, width);
    p->null = null;
    return p;
}

// A fresh GDI bitmap is black. Its pixels are written once, black, instead of
// being cleared by the allocator and then painted: a picture control makes two
// bitmaps of its size at every paint.
cairo_surface_t* blackSurface(int width, int height) {
    imaging::OwnedSurface s = imaging::unclearedSurface(width, height);
    if (!s) return nullptr;
    // The stride is in bytes, so a quarter of it is the words per row, padding included. The whole
    // block is written because the surface arrives uncleared.
    const std::size_t words = std::size_t(cairo_image_surface_get_stride(s.get()) / 4) * std::size_t(height);
    std::fill_n(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s.get())), words, 0xFF000000u);
    // Cairo has to be told of pixels written behind its back, or it may go on using what it cached
    // for the surface.
    cairo_surface_mark_dirty(s.get());
    return s.release();
}

// The stock mark makes DeleteObject report success without erasing, so one caller can't destroy a
// handle that others share.
HGDIOBJ addStock(std::unique_ptr<GdiObject> object) {
    object->stock = true;
    return add(std::move(object));
}

}  // namespace

GdiObject::~GdiObject() {
    if (surface) cairo_surface_destroy(surface);
    if (description) pango_font_description_free(description);
}

GdiObject* findObject(HGDIOBJ handle) {
    if (!handle) return nullptr;
    auto& table = objects();
    auto it = table.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == table.end() ? nullptr : it->second.get();
}

GdiObject* findObject(HGDIOBJ handle, GdiObject::Kind kind) {
    GdiObject* o = findObject(handle);
    return o && o->kind == kind ? o : nullptr;
}

std::optional<COLORREF> brushColor(HBRUSH brush) {
    auto value = reinterpret_cast<std::uintptr_t>(brush);
    // Win32 accepts a system colour index plus one in place of a brush handle, so COLOR_WINDOW + 1
    // gives white. These values are taken before the table is searched, so a real brush handle
    // must lie outside 1 to 31.
    if (value >= 1 && value <= 31) return GetSysColor(int(value - 1));
    GdiObject* b = findObject(brush, GdiObject::Kind::Brush);
    // Both a bad handle and the null brush end here; FillRect and FrameRect tell them apart with a
    // second lookup.
    if (!b || b->null) return std::nullopt;
    return b->color;
}

HBITMAP defaultBitmap() {
    static HBITMAP stock = [] {
        auto b = std::make_unique<GdiObject>(GdiObject::Kind::Bitmap);
        return addStock(std::move(b));
    }();
    return stock;
}

// Takes over the caller's reference, which the object's destructor drops. A caller that wants to
// keep using the surface needs a reference of its own.
HBITMAP addBitmap(cairo_surface_t* surface) {
    auto b = std::make_unique<GdiObject>(GdiObject::Kind::Bitmap);
    b->surface = surface;
    return add(std::move(b));
}

}  // namespace detail

using namespace detail;

COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_INFOTEXT: return RGB(0, 0, 0);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    default: return 0;
    }
}

// Brushes are cached by index and marked as stock, so repeated calls return the same handle and
// DeleteObject can't make a cached one stale.
HBRUSH GetSysColorBrush(int index) {
    static std::unordered_map<int, HBRUSH> brushes;
    auto it = brushes.find(index);
    if (it != brushes.end()) return it->second;
    HBRUSH b = addStock(makeBrush(GetSysColor(index), false));
    brushes.emplace(index, b);
    return b;
}

HGDIOBJ GetStockObject(int which) {
    static std::unordered_map<int, HGDIOBJ> stock;
    auto it = stock.find(which);
    if (it != stock.end()) return it->second;
    HGDIOBJ object = nullptr;
    switch (which) {
    case WHITE_BRUSH: object = addStock(makeBrush(RGB(255, 255, 255), false)); break;
    case LTGRAY_BRUSH: object = addStock(makeBrush(RGB(192, 192, 192), false)); break;
    case GRAY_BRUSH: object = addStock(makeBrush(RGB(128, 128, 128), false)); break;
    case DKGRAY_BRUSH: object = addStock(makeBrush(RGB(64, 64, 64), false)); break;
    case BLACK_BRUSH: object = addStock(makeBrush(RGB(0, 0, 0), false)); break;
    case NULL_BRUSH: object = addStock(makeBrush(0, true)); break;
    case WHITE_PEN: object = addStock(makePen(RGB(255, 255, 255), 1, false)); break;
    case BLACK_PEN: object = addStock(makePen(RGB(0, 0, 0), 1, false)); break;
    case NULL_PEN: object = addStock(makePen(0, 1, true)); break;
    case DEFAULT_GUI_FONT: {
        LOGFONTA lf;
        lf.lfHeight = -DefaultFontHeight;
        lf.lfCharSet = GB2312_CHARSET;
        object = CreateFontIndirectA(&lf);
        // CreateFontIndirectA adds an ordinary, deletable font, so the mark is set afterwards.
        if (GdiObject* f = findObject(object)) f->stock = true;
        break;
    }
    // Returning here keeps unknown numbers out of the cache.
    default: return nullptr;
    }
    stock.emplace(which, object);
    return object;
}

HBRUSH CreateSolidBrush(COLORREF color) { return add(makeBrush(color & 0xFFFFFF, false)); }

HPEN CreatePen(int style, int width, COLORREF color) {
    if (width < 0) return nullptr;
    return add(makePen(color & 0xFFFFFF, width, style == PS_NULL));
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    if (!font) return nullptr;
    auto f = std::make_unique<GdiObject>(GdiObject::Kind::Font);
    f->logFont = *font;
    // The caller's array may be full with no terminator, so the name is cut to 63 bytes before
    // fontDescription reads it.
    f->logFont.lfFaceName[sizeof(f->logFont.lfFaceName) - 1] = '\0';
    f->description = fontDescription(f->logFont);
    // The default charset counts as Chinese too; any other charset leaves the flag off.
    f->chinese = font->lfCharSet == GB2312_CHARSET || font->lfCharSet == DEFAULT_CHARSET;
    // Comes last because it is handed the whole object, with the description and the chinese flag
    // already set.
    f->layoutKey = layoutKeyOf(*f);
    return add(std::move(f));
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    if (hdc && !findDc(hdc)) return nullptr;
    if (width <= 0 || height <= 0 || width > MaxBitmapSide || height > MaxBitmapSide ||
        (long long)width * height > MaxBitmapPixels)
        return nullptr;
    cairo_surface_t* s = blackSurface(width, height);
    return s ? addBitmap(s) : nullptr;
}

BOOL GetBitmapSize(HBITMAP bitmap, SIZE* size) {
    GdiObject* b = findObject(bitmap, GdiObject::Kind::Bitmap);
    if (!b || !b->surface || !size) return FALSE;
    size->cx = cairo_image_surface_get_width(b->surface);
    size->cy = cairo_image_surface_get_height(b->surface);
    return TRUE;
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* o = findObject(object);
    if (!o) return FALSE;
    if (o->stock) return TRUE;
    // A bitmap counts as selected only while its DC still exists. Brushes, pens and fonts have no
    // such check: a DC may go on holding the handle of an erased one, so drawing code must look
    // the object up at each use and cope with finding none.
    if (o->kind == GdiObject::Kind::Bitmap && findDc(o->selectedInto)) return FALSE;  // still selected
    objects().erase(reinterpret_cast<std::uintptr_t>(object));
    return TRUE;
}

}  // namespace win32
