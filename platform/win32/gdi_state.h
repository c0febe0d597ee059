#pragma once
// The GDI tables: device contexts and objects (bitmaps, brushes, pens, fonts), and
// how a DC finds the pixels it draws on.

#include <cairo.h>
#include <pango/pango.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/gdi.h"
#include "platform/win32/region.h"

namespace win32::detail {

struct Window;

struct GdiObject {
    enum class Kind { Bitmap, Brush, Pen, Font } kind;
    explicit GdiObject(Kind k) : kind(k) {}
    bool stock = false;
    // Bitmap
    cairo_surface_t* surface = nullptr;
    HDC selectedInto = nullptr;
    // Brush and pen
    COLORREF color = 0;
    bool null = false;
    int penWidth = 1;
    // Font
    LOGFONTA logFont;
    PangoFontDescription* description = nullptr;
    bool chinese = true;  // the zh-cn language for pango
    std::string layoutKey;  // what identifies the font to the text layout cache

    ~GdiObject();
};

GdiObject* findObject(HGDIOBJ handle);
GdiObject* findObject(HGDIOBJ handle, GdiObject::Kind kind);
// A brush given as a handle or as a system colour index plus one.
std::optional<COLORREF> brushColor(HBRUSH brush);
HBITMAP defaultBitmap();
HBITMAP addBitmap(cairo_surface_t* surface);  // takes the reference  // what a fresh memory DC holds: nothing to draw on

struct DeviceContext {
    enum class Kind { Screen, Client, Whole, Paint, Memory } kind;
    HWND hwnd = nullptr;
    HBITMAP bitmap = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    POINT position;
    Region paintArea;  // Paint: the update area taken by BeginPaint, client coordinates
    std::optional<Region> userClip;  // DC coordinates
    struct Saved {
        HBRUSH brush;
        HPEN pen;
        HFONT font;
        HBITMAP bitmap;
        COLORREF textColor, bkColor;
        int bkMode;
        POINT position;
        std::optional<Region> userClip;
    };
    std::vector<Saved> saved;
};

DeviceContext* findDc(HDC hdc);
HDC newDc(DeviceContext dc);
void deleteDc(HDC hdc);

// Where a DC draws now: the surface, the DC's origin on it and the clip, in
// surface coordinates. surface is nullptr when the DC draws nowhere.
struct Target {
    cairo_surface_t* surface = nullptr;
    int originX = 0;
    int originY = 0;
    int width = 0;  // extent of the DC's drawing area
    int height = 0;
    Region clip;
    Window* top = nullptr;  // window DCs: the top-level window whose surface it is
};
Target resolve(DeviceContext* dc);
// A cairo context on the target, clipped and translated to the DC's origin.
cairo_t* createContext(const Target& target);
// After drawing through a window DC: the area is shown at the next present.
void noteDrawn(const Target& target);

}  // namespace win32::detail
