// Text on DCs: DrawTextA, TextOutA and measuring, laid out by pango.

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/gdi_state.h"
#include "platform/win32/text_layout.h"
#include "platform/win32/text_layout_cache.h"

namespace win32 {
namespace detail {

// The increment in fontDescription refers to this variable, which makes the linker bring in the
// object that defines it.
extern int leakSuppressionsLinked;

// Reads at most maxLength bytes, since a face name that fills its array has no terminator. "@黑体"
// gives "Noto Sans CJK SC,SimHei,sans-serif"; an empty name gives "Noto Sans CJK SC,sans-serif".
std::string familyList(const char* face, std::size_t maxLength) {
    std::string name(face, strnlen(face, maxLength));
    if (!name.empty() && name[0] == '@') name.erase(0, 1);  // vertical variant: drawn upright here
    // Pango separates families by commas, so one inside a name would split it in two.
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    if (name == "微软雅黑") name = "Microsoft YaHei";
    else if (name == "黑体") name = "SimHei";
    std::string list = DefaultFamily;
    if (!name.empty() && name != DefaultFamily) list += "," + name;
    return list + ",sans-serif";
}

// The caller owns the returned description and must free it.
PangoFontDescription* fontDescription(const LOGFONTA& font) {
    ++leakSuppressionsLinked;
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, familyList(font.lfFaceName, sizeof font.lfFaceName).c_str());
    // The height is the character height in pixels whatever its sign.
    LONG height = std::clamp<LONG>(font.lfHeight, -2048, 2048);
    // Both -16 and 16 give 16 pixels, and 0 gives 12. The clamp comes first, so labs never meets
    // the most negative LONG, which has no positive counterpart.
    height = height == 0 ? DefaultFontHeight : std::labs(height);
    pango_font_description_set_absolute_size(d, double(height) * PANGO_SCALE);
    // Zero or less means "no preference" and becomes normal; other values are held within the
    // range of pango's weights.
    LONG weight = font.lfWeight <= 0 ? FW_NORMAL : std::clamp<LONG>(font.lfWeight, 100, 1000);
    pango_font_description_set_weight(d, PangoWeight(weight));
    if (font.lfItalic) pango_font_description_set_style(d, PANGO_STYLE_ITALIC);
    return d;
}

namespace {

// Falls back to the stock GUI font when the DC's font handle no longer names a font. Callers use
// the result without a null check.
const GdiObject* fontOf(DeviceContext* dc) {
    if (GdiObject* f = findObject(dc->font, GdiObject::Kind::Font)) return f;
    return findObject(GetStockObject(DEFAULT_GUI_FONT), GdiObject::Kind::Font);
}

// A negative length reads up to the terminator; otherwise length is an upper bound and an earlier
// terminator still ends the text. Pango needs valid UTF-8, so bad bytes, including a character cut
// in half by length, are replaced.
std::string takeText(LPCSTR text, int length) {
    std::size_t n = length < 0 ? std::strlen(text) : strnlen(text, std::size_t(length));
    std::string s(text, n);
    if (!g_utf8_validate(s.data(), gssize(s.size()), nullptr)) {
        gchar* valid = g_utf8_make_valid(s.data(), gssize(s.size()));
        s = valid;
        g_free(valid);
    }
    return s;
}

// "&x" marks x as the mnemonic (underlined), "&&" stands for "&".
std::string stripPrefix(const std::string& in, int* underlineAt) {
    std::string out;
    *underlineAt = -1;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // A lone "&" at the very end has nothing to mark and is kept as it is.
        if (in[i] == '&' && i + 1 < in.size()) {
            ++i;
            // The index counts bytes of the output, not of the input: "A&&B &x" becomes "A&B x"
            // with index 4. With several mnemonics the last one wins.
            if (in[i] != '&') *underlineAt = int(out.size());
        }
        out += in[i];
    }
    return out;
}

void setColor(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Where the text can leave pixels, in surface coordinates: its ink, its logical
// box (filled when the background is opaque), and a margin for antialiasing and hinting.
cairo_rectangle_int_t reach(const LaidOutText& text, int x, int y) {
    constexpr int margin = 4;
    const PangoRectangle& ink = text.ink;
    const PangoRectangle& box = text.logical;
    int left = std::min(ink.x, box.x), top = std::min(ink.y, box.y);
    int right = std::max(ink.x + ink.width, box.x + box.width);
    int bottom = std::max(ink.y + ink.height, box.y + box.height);
    // A 30x15 box with its ink inside, drawn at (10, 20), gives x 6, y 16, width 38 and height 23.
    return {x + left - margin, y + top - margin, right - left + 2 * margin, bottom - top + 2 * margin};
}

// Decides whether drawing can change a pixel. The clip is in surface coordinates while x, y and
// cut are in the DC's, so both are moved by the target's origin before they are compared.
bool reachesClip(const Target& t, const LaidOutText& text, int x, int y,
                 const RECT* cut) {
    cairo_rectangle_int_t r = reach(text, x + t.originX, y + t.originY);
    if (cut) {
        Region area = Region::fromRect(*cut);
        area.translate(t.originX, t.originY);
        area.intersect(r.x, r.y, r.width, r.height);
        area.intersect(t.clip);
        return !area.empty();
    }
    return cairo_region_contains_rectangle(t.clip.get(), &r) != CAIRO_REGION_OVERLAP_OUT;
}

// The opaque background is filled before the glyphs, or it would cover them. The box is offset by
// r.x and r.y because the logical rectangle need not start at the layout's origin.
void show(cairo_t* cr, DeviceContext* dc, const LaidOutText& text, int x, int y) {
    const PangoRectangle& r = text.logical;
    if (dc->bkMode == OPAQUE) {
        setColor(cr, dc->bkColor);
        cairo_rectangle(cr, x + r.x, y + r.y, r.width, r.height);
        cairo_fill(cr);
    }
    setColor(cr, dc->textColor);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, text.layout);
}

}  // namespace
}  // namespace detail

using namespace detail;

// Returns the text height even when nothing is drawn; 0 means a bad DC or a null argument.
int DrawTextA(HDC hdc, LPCSTR text, int length, RECT* rect, UINT format) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !text || !rect) return 0;
    TextLayoutRequest request{fontOf(dc), takeText(text, length)};
    std::string& s = request.text;
    if (format & DT_SINGLELINE) {
        // "a\r\nb" becomes "a b". This has to come before stripPrefix, because underlineAt is a
        // byte index into the final text.
        s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
        std::replace(s.begin(), s.end(), '\n', ' ');
    }
    if (!(format & DT_NOPREFIX)) s = stripPrefix(s, &request.underlineAt);

    int width = int(rect->right - rect->left), height = int(rect->bottom - rect->top);
    bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    // An inverted rectangle wraps at 0, since a negative width would mean no wrapping. Pango
    // aligns the lines within a wrap width; unwrapped text is aligned below by moving x.
    if (wrap) request.wrapWidth = std::max(0, width);
    request.alignment = (format & DT_CENTER)  ? PANGO_ALIGN_CENTER
                        : (format & DT_RIGHT) ? PANGO_ALIGN_RIGHT
                                              : PANGO_ALIGN_LEFT;
    // The reference points into the cache and lasts until the next lookup, so no other text may be
    // laid out before show is done.
    const LaidOutText& laidOut = laidOutText(request);
    int textWidth = laidOut.logical.width, textHeight = laidOut.logical.height;

    if (format & DT_CALCRECT) {
        // Wrapped text that fits keeps the given right edge. Otherwise the edge follows the text:
        // left 10 and a text width of 50 give right 60.
        if (!wrap || textWidth > width) rect->right = rect->left + textWidth;
        rect->bottom = rect->top + textHeight;
        return textHeight;
    }
    Target t = resolve(dc);
    if (!t.surface || t.clip.empty()) return textHeight;
    int x = int(rect->left);
    if (!wrap) {
        // A 60-pixel text in a width of 100 moves right by 20. A text wider than the rectangle
        // gets a negative shift and overhangs on both sides.
        if (format & DT_CENTER) x += (width - textWidth) / 2;
        else if (format & DT_RIGHT) x = int(rect->right) - textWidth;
    }
    int y = int(rect->top);
    if (format & DT_VCENTER) y += (height - textHeight) / 2;
    else if (format & DT_BOTTOM) y = int(rect->bottom) - textHeight;
    const bool cut = !(format & DT_NOCLIP);
    // A caption wholly outside what is being painted leaves nothing: most of a
    // window's captions lie outside the small area that a change repaints.
    if (!reachesClip(t, laidOut, x, y, cut ? rect : nullptr)) return textHeight;
    cairo_t* cr = createContext(t);
    if (cut) {
        cairo_rectangle(cr, rect->left, rect->top, width, height);
        cairo_clip(cr);
    }
    show(cr, dc, laidOut, x, y);
    cairo_destroy(cr);
    return textHeight;
}

// Unlike DrawTextA, a negative length is an error and "&" is drawn literally. Having nothing
// visible to draw counts as success.
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !text || length < 0) return FALSE;
    Target t = resolve(dc);
    if (!t.surface || t.clip.empty()) return TRUE;
    const LaidOutText& laidOut = laidOutText({fontOf(dc), takeText(text, length)});
    if (!reachesClip(t, laidOut, x, y, nullptr)) return TRUE;
    cairo_t* cr = createContext(t);
    show(cr, dc, laidOut, x, y);
    cairo_destroy(cr);
    return TRUE;
}

// Makes the same request as TextOutA, so measuring a string and then drawing it in the same font
// shares one cached layout.
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, SIZE* size) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !text || length < 0 || !size) return FALSE;
    const LaidOutText& laidOut = laidOutText({fontOf(dc), takeText(text, length)});
    size->cx = laidOut.logical.width;
    size->cy = laidOut.logical.height;
    return TRUE;
}

// Fills in three fields and leaves the rest of the structure untouched. The height is the sum of
// the rounded parts, so it always agrees with them. The metrics belong to the cache and are not
// released here.
BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !metrics) return FALSE;
    PangoFontMetrics* m = fontMetrics(*fontOf(dc));
    metrics->tmAscent = PANGO_PIXELS(pango_font_metrics_get_ascent(m));
    metrics->tmDescent = PANGO_PIXELS(pango_font_metrics_get_descent(m));
    metrics->tmHeight = metrics->tmAscent + metrics->tmDescent;
    return TRUE;
}

// Lays out a sample and reads the font of its first run, which shows what pango really picked
// rather than what was asked for. The result is empty for a handle that is not a font or a line
// without runs.
std::string ResolvedFontFamily(HFONT font, const char* sampleText) {
    GdiObject* f = findObject(font, GdiObject::Kind::Font);
    if (!f) return {};
    std::string sample = sampleText && *sampleText ? takeText(sampleText, -1) : "A";
    const LaidOutText& laidOut = laidOutText({f, sample});
    PangoLayoutLine* line = pango_layout_get_line_readonly(laidOut.layout, 0);
    if (!line || !line->runs) return {};
    auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
    PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
    // The family string belongs to the description, so it is copied before the description is
    // freed.
    std::string family = pango_font_description_get_family(d) ? pango_font_description_get_family(d) : "";
    pango_font_description_free(d);
    return family;
}

}  // namespace win32
