// Text on DCs: DrawTextA, TextOutA and measuring, laid out by pango.

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/gdi_state.h"
#include "platform/win32/text_layout.h"

namespace win32 {
namespace detail {

extern int leakSuppressionsLinked;

std::string familyList(const char* face, std::size_t maxLength) {
    std::string name(face, strnlen(face, maxLength));
    if (!name.empty() && name[0] == '@') name.erase(0, 1);  // vertical variant: drawn upright here
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    if (name == "微软雅黑") name = "Microsoft YaHei";
    else if (name == "黑体") name = "SimHei";
    std::string list = DefaultFamily;
    if (!name.empty() && name != DefaultFamily) list += "," + name;
    return list + ",sans-serif";
}

PangoFontDescription* fontDescription(const LOGFONTA& font) {
    ++leakSuppressionsLinked;
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, familyList(font.lfFaceName, sizeof font.lfFaceName).c_str());
    // The height is the character height in pixels whatever its sign.
    LONG height = std::clamp<LONG>(font.lfHeight, -2048, 2048);
    height = height == 0 ? DefaultFontHeight : std::labs(height);
    pango_font_description_set_absolute_size(d, double(height) * PANGO_SCALE);
    LONG weight = font.lfWeight <= 0 ? FW_NORMAL : std::clamp<LONG>(font.lfWeight, 100, 1000);
    pango_font_description_set_weight(d, PangoWeight(weight));
    if (font.lfItalic) pango_font_description_set_style(d, PANGO_STYLE_ITALIC);
    return d;
}

namespace {

const GdiObject* fontOf(DeviceContext* dc) {
    if (GdiObject* f = findObject(dc->font, GdiObject::Kind::Font)) return f;
    return findObject(GetStockObject(DEFAULT_GUI_FONT), GdiObject::Kind::Font);
}

// A context for measuring when the DC draws nowhere.
cairo_t* measuringContext() {
    thread_local cairo_t* cr = [] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* c = cairo_create(s);
        cairo_surface_destroy(s);
        return c;
    }();
    return cr;
}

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
        if (in[i] == '&' && i + 1 < in.size()) {
            ++i;
            if (in[i] != '&') *underlineAt = int(out.size());
        }
        out += in[i];
    }
    return out;
}

struct Layout {
    PangoLayout* layout = nullptr;
    explicit Layout(cairo_t* cr, const GdiObject* font, const std::string& text, int underlineAt = -1) {
        layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(layout, font->description);
        PangoAttrList* attrs = pango_attr_list_new();
        if (font->chinese) pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string("zh-cn")));
        if (font->logFont.lfUnderline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (font->logFont.lfStrikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
        if (underlineAt >= 0) {
            PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
            a->start_index = guint(underlineAt);
            a->end_index = guint(g_utf8_next_char(text.data() + underlineAt) - text.data());
            pango_attr_list_insert(attrs, a);
        }
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
        pango_layout_set_text(layout, text.data(), int(text.size()));
    }
    ~Layout() { g_object_unref(layout); }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    PangoRectangle logical() const {
        PangoRectangle r;
        pango_layout_get_pixel_extents(layout, nullptr, &r);
        return r;
    }
};

void setColor(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void show(cairo_t* cr, DeviceContext* dc, const Layout& layout, int x, int y) {
    PangoRectangle r = layout.logical();
    if (dc->bkMode == OPAQUE) {
        setColor(cr, dc->bkColor);
        cairo_rectangle(cr, x + r.x, y + r.y, r.width, r.height);
        cairo_fill(cr);
    }
    setColor(cr, dc->textColor);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout.layout);
}

}  // namespace
}  // namespace detail

using namespace detail;

int DrawTextA(HDC hdc, LPCSTR text, int length, RECT* rect, UINT format) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !text || !rect) return 0;
    std::string s = takeText(text, length);
    if (format & DT_SINGLELINE) {
        s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
        std::replace(s.begin(), s.end(), '\n', ' ');
    }
    int underlineAt = -1;
    if (!(format & DT_NOPREFIX)) s = stripPrefix(s, &underlineAt);

    bool measureOnly = format & DT_CALCRECT;
    Target t = measureOnly ? Target{} : resolve(dc);
    cairo_t* cr = t.surface ? createContext(t) : cairo_reference(measuringContext());
    Layout layout(cr, fontOf(dc), s, underlineAt);
    int width = int(rect->right - rect->left), height = int(rect->bottom - rect->top);
    bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    if (wrap) {
        pango_layout_set_width(layout.layout, std::max(0, width) * PANGO_SCALE);
        pango_layout_set_wrap(layout.layout, PANGO_WRAP_WORD_CHAR);
    }
    PangoAlignment alignment = (format & DT_CENTER)  ? PANGO_ALIGN_CENTER
                               : (format & DT_RIGHT) ? PANGO_ALIGN_RIGHT
                                                     : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(layout.layout, alignment);
    PangoRectangle r = layout.logical();
    int textWidth = r.width, textHeight = r.height;

    if (measureOnly) {
        cairo_destroy(cr);
        if (!wrap || textWidth > width) rect->right = rect->left + textWidth;
        rect->bottom = rect->top + textHeight;
        return textHeight;
    }
    if (t.surface && !t.clip.empty()) {
        int x = int(rect->left);
        if (!wrap) {
            if (format & DT_CENTER) x += (width - textWidth) / 2;
            else if (format & DT_RIGHT) x = int(rect->right) - textWidth;
        }
        int y = int(rect->top);
        if (format & DT_VCENTER) y += (height - textHeight) / 2;
        else if (format & DT_BOTTOM) y = int(rect->bottom) - textHeight;
        if (!(format & DT_NOCLIP)) {
            cairo_rectangle(cr, rect->left, rect->top, width, height);
            cairo_clip(cr);
        }
        show(cr, dc, layout, x, y);
    }
    cairo_destroy(cr);
    return textHeight;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !text || length < 0) return FALSE;
    Target t = resolve(dc);
    if (!t.surface || t.clip.empty()) return TRUE;
    cairo_t* cr = createContext(t);
    {
        Layout layout(cr, fontOf(dc), takeText(text, length));
        show(cr, dc, layout, x, y);
    }
    cairo_destroy(cr);
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, SIZE* size) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !text || length < 0 || !size) return FALSE;
    Layout layout(measuringContext(), fontOf(dc), takeText(text, length));
    PangoRectangle r = layout.logical();
    size->cx = r.width;
    size->cy = r.height;
    return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics) {
    DeviceContext* dc = findDc(hdc);
    if (!dc || !metrics) return FALSE;
    const GdiObject* font = fontOf(dc);
    PangoContext* context = pango_cairo_create_context(measuringContext());
    PangoLanguage* language = font->chinese ? pango_language_from_string("zh-cn") : nullptr;
    PangoFontMetrics* m = pango_context_get_metrics(context, font->description, language);
    metrics->tmAscent = PANGO_PIXELS(pango_font_metrics_get_ascent(m));
    metrics->tmDescent = PANGO_PIXELS(pango_font_metrics_get_descent(m));
    metrics->tmHeight = metrics->tmAscent + metrics->tmDescent;
    pango_font_metrics_unref(m);
    g_object_unref(context);
    return TRUE;
}

std::string ResolvedFontFamily(HFONT font, const char* sampleText) {
    GdiObject* f = findObject(font, GdiObject::Kind::Font);
    if (!f) return {};
    std::string sample = sampleText && *sampleText ? takeText(sampleText, -1) : "A";
    Layout layout(measuringContext(), f, sample);
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout.layout, 0);
    if (!line || !line->runs) return {};
    auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
    PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
    std::string family = pango_font_description_get_family(d) ? pango_font_description_get_family(d) : "";
    pango_font_description_free(d);
    return family;
}

}  // namespace win32
