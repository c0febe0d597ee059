// Kept text layouts: drawn text is byte for byte what a layout made on the target
// gives, a change of text, font, rectangle or format lays out anew, and a caption
// skipped because it lies outside the clip would have left nothing there.

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/text_layout.h"
#include "platform/win32/text_layout_cache.h"
#include "tests/win32/win32_fixture.h"

namespace win32::testing {
namespace {

// Draws text through the GDI calls and compares the pixels with a reference: the same text laid
// out directly with pango, an earlier or unclipped drawing, or a drawing made after the kept
// layouts were dropped. Memory-bitmap tests go through Canvas, which pairs a DC with a readable
// cairo surface; the window test reads the top-level surface instead. Reuse shows only in the
// counter textLayoutsMade(), so tests read it after a first draw and compare later readings with
// that. The layouts outlive a single DC, font or test, which is why SetUp forgets them after the
// base fixture is ready.
class TextLayoutCacheTest : public Win32Test {
protected:
    void SetUp() override {
        Win32Test::SetUp();
        detail::forgetTextLayouts();
    }
};

LOGFONTA logFont(const char* face, LONG height, LONG weight = FW_NORMAL, BYTE italic = 0, BYTE underline = 0) {
    LOGFONTA lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfCharSet = GB2312_CHARSET;
    std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
    return lf;
}

// A white memory bitmap with a font selected, and its bytes.
struct Canvas {
    // Members are initialised in the order they are declared, so dc has to stay above bitmap,
    // whose initialiser already uses it.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ previousBitmap;
    HFONT font = nullptr;
    HGDIOBJ previousFont = nullptr;
    int width, height;
    Canvas(int w, int h, const LOGFONTA& lf) : bitmap(CreateCompatibleBitmap(dc, w, h)), width(w), height(h) {
        previousBitmap = SelectObject(dc, bitmap);
        RECT all{0, 0, w, h};
        // Both sides of a comparison start from the same white, so a difference in bytes can come
        // from the text alone.
        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
        font = CreateFontIndirectA(&lf);
        previousFont = SelectObject(dc, font);
        // With a transparent background the text call leaves the white between glyphs untouched,
        // as pango_cairo_show_layout does. The colour set next must match the one in drawOnTarget,
        // or the two can't be equal.
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(20, 40, 200));
    }
    // The original objects are selected back first, because GDI objects should not be deleted
    // while a DC still holds them. The DC goes last, since the two SelectObject calls need it.
    ~Canvas() {
        SelectObject(dc, previousFont);
        SelectObject(dc, previousBitmap);
        DeleteObject(font);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    cairo_surface_t* surface() const { return bridge::bitmapSurface(bitmap); }
    // Copies the whole buffer, stride times height, row padding included. Vectors from two
    // canvases are therefore comparable only when the canvases have the same size. The flush makes
    // cairo finish pending drawing before the memory is read directly.
    std::vector<unsigned char> bytes() const {
        cairo_surface_t* s = surface();
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        return {data, data + std::size_t(cairo_image_surface_get_stride(s)) * std::size_t(height)};
    }
};

// Text drawn as a layout made on a context of the target itself, translated as a
// window's DC is: what every draw did before layouts were kept.
void drawOnTarget(cairo_surface_t* surface, const LOGFONTA& lf, const std::string& text, int originX, int originY,
                  int x, int y, int wrapWidth, PangoAlignment alignment) {
    cairo_t* cr = cairo_create(surface);
    // The origin is added here and subtracted again in cairo_move_to, so the text lands at x, y on
    // the surface whatever the origin: for x 5 and origin 23 the move goes to -18, and -18 + 23 is
    // 5. The layout, however, is made under the translated matrix, as it would be for a child
    // window.
    cairo_translate(cr, originX, originY);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = detail::fontDescription(lf);
    pango_layout_set_font_description(layout, description);
    // The layout keeps its own copy of the description, so this one can be freed at once. The
    // attribute list is different: the layout takes a reference, and the unref below gives up
    // ours.
    pango_font_description_free(description);
    PangoAttrList* attrs = pango_attr_list_new();
    // Han characters share code points between languages, so the language decides which regional
    // glyph shapes are chosen. Without the same tag the reference could show other shapes than the
    // text under test.
    pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string("zh-cn")));
    if (lf.lfUnderline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_text(layout, text.data(), int(text.size()));
    // A negative width means no wrapping and leaves pango's default. Otherwise pixels become pango
    // units, so 60 is passed as 60 * 1024 = 61440. WORD_CHAR lets a line break inside a word that
    // is too long for the width.
    if (wrapWidth >= 0) {
        pango_layout_set_width(layout, wrapWidth * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, alignment);
    cairo_set_source_rgb(cr, 20 / 255.0, 40 / 255.0, 200 / 255.0);
    cairo_move_to(cr, x - originX, y - originY);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(surface);
}

// The origins apply to the reference alone, while the kept canvas draws with no offset. Equality
// thus also shows that a layout made for one origin can serve another.
TEST_F(TextLayoutCacheTest, DrawnTextIsByteForByteALayoutMadeOnTheTarget) {
    struct Case {
        const char* name;
        LOGFONTA font;
        const char* text;
        int originX, originY;
    } cases[] = {
        {"Han, regular", logFont("微软雅黑", 16), "求生者 监管者", 0, 0},
        {"Han, bold, window offset", logFont("微软雅黑", 30, FW_BOLD), "比分面板", 23, 17},
        {"digits upright", logFont("@微软雅黑", 48, FW_BOLD), "10", 311, 5},
        {"Latin, italic", logFont("黑体", 13, FW_NORMAL, 1), "Score W0 L0 D0", 7, 250},
        {"underlined", logFont("黑体", 20, FW_NORMAL, 0, 1), "Team 主场", 1, 1},
        {"default font", logFont("", 0), "换主场队伍LOGO", 640, 480},
    };
    for (const Case& k : cases) {
        for (int wrapWidth : {-1, 60}) {
            SCOPED_TRACE(std::string(k.name) + (wrapWidth < 0 ? "" : ", wrapped"));
            Canvas kept(240, 160, k.font);
            // The wrapped rectangle runs from 5 to 65, so its width is the 60 handed to
            // drawOnTarget. The unwrapped one is 230 wide to leave room, because DrawTextA cuts at
            // the rectangle and the reference does not.
            RECT r{5, 9, 5 + (wrapWidth < 0 ? 230 : wrapWidth), 150};
            UINT format = DT_NOPREFIX | (wrapWidth < 0 ? DT_SINGLELINE : DT_WORDBREAK | DT_CENTER);
            DrawTextA(kept.dc, k.text, -1, &r, format);
            DrawTextA(kept.dc, k.text, -1, &r, format);  // drawn again from the kept layout
            Canvas reference(240, 160, k.font);
            drawOnTarget(reference.surface(), k.font, k.text, k.originX, k.originY, 5, 9, wrapWidth,
                         wrapWidth < 0 ? PANGO_ALIGN_LEFT : PANGO_ALIGN_CENTER);
            // The reference is drawn twice as well. Antialiased edges are blended, so a second
            // pass over the first darkens them, and a single pass would not match the kept canvas.
            drawOnTarget(reference.surface(), k.font, k.text, k.originX, k.originY, 5, 9, wrapWidth,
                         wrapWidth < 0 ? PANGO_ALIGN_LEFT : PANGO_ALIGN_CENTER);
            EXPECT_EQ(kept.bytes(), reference.bytes());
        }
    }
}

// Returns the pixels row by row without padding, with the top byte masked off. In RGB24 that byte
// is unused and may hold anything, so comparing raw bytes could report differences nobody can see.
std::vector<std::uint32_t> colours(cairo_surface_t* s) {
    cairo_surface_flush(s);
    std::vector<std::uint32_t> out;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                                 std::ptrdiff_t(y) * cairo_image_surface_get_stride(s));
        for (int x = 0; x < w; ++x) out.push_back(row[x] & 0xFFFFFFu);
    }
    return out;
}

// A window's pixels are RGB24, the measuring context's ARGB32: text drawn through
// a child window's DC equals a layout made on the window's surface itself.
TEST_F(TextLayoutCacheTest, TextOnAWindowIsByteForByteALayoutMadeOnItsSurface) {
    const LOGFONTA f = logFont("微软雅黑", 22, FW_BOLD);
    HWND top = popup(0, 0, 200, 100, nullptr, WhiteClass);
    // The child sits at 31,17 in the top-level window, so its DC's origin is that far into the
    // shared surface. Client point 0,0 becomes 31,17, and the TextOutA point 5,30 becomes 31 + 5,
    // 17 + 30, that is 36,47.
    HWND c = make(top, WS_CHILD | WS_VISIBLE, 31, 17, 150, 60, nullptr, WhiteClass);
    pump();
    const char* text = "监管者 Hu 3";
    HDC dc = GetDC(c);
    HFONT font = CreateFontIndirectA(&f);
    HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(20, 40, 200));
    RECT r{0, 0, 150, 60};
    DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    TextOutA(dc, 5, 30, text, int(std::strlen(text)));
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(c, dc);

    cairo_surface_t* window = bridge::topLevelSurface(top);
    ASSERT_EQ(cairo_image_surface_get_format(window), CAIRO_FORMAT_RGB24);
    // The reference has the window's format, because glyph blending can give other values on a
    // surface with alpha. It is painted white to match the class background.
    cairo_surface_t* reference = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 100);
    cairo_t* cr = cairo_create(reference);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Nothing clips the reference, whereas the child's DC ends at its 150 by 60 area. The caption
    // has to stay short enough to fit there, or the images would differ for that reason alone.
    drawOnTarget(reference, f, text, 31, 17, 31, 17, -1, PANGO_ALIGN_LEFT);
    drawOnTarget(reference, f, text, 31, 17, 36, 47, -1, PANGO_ALIGN_LEFT);
    const auto a = colours(window), b = colours(reference);
    int differ = 0;
    // The increment sits inside the condition, so every mismatch is counted but only the first
    // eight are printed. The index turns back into a position through the width of 200: 3436 is
    // column 36, row 17.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && ++differ <= 8)
            ADD_FAILURE() << "at " << i % 200 << "," << i / 200 << ": " << std::hex << a[i] << " instead of " << b[i];
    EXPECT_EQ(differ, 0);
    cairo_surface_destroy(reference);
}

TEST_F(TextLayoutCacheTest, TheSameTextInTheSameFontIsLaidOutOnce) {
    Canvas c(200, 40, logFont("微软雅黑", 16));
    RECT r{0, 0, 200, 40};
    DrawTextA(c.dc, "监管者", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // Read after the first draw, so the layout that draw needed is already in the number and any
    // later rise means a repeated one.
    const std::size_t made = detail::textLayoutsMade();
    for (int i = 0; i < 5; ++i) {
        Canvas again(200, 40, logFont("微软雅黑", 16));
        DrawTextA(again.dc, "监管者", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        EXPECT_EQ(again.bytes(), c.bytes());
    }
    EXPECT_EQ(detail::textLayoutsMade(), made);
    // Another font object with the same description shares the layout.
    Canvas twin(200, 40, logFont("微软雅黑", 16));
    DrawTextA(twin.dc, "监管者", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    EXPECT_EQ(detail::textLayoutsMade(), made);
    EXPECT_EQ(twin.bytes(), c.bytes());
}

// After a first drawing, each change draws what a cold draw of the changed call
// draws, and that differs from the first drawing.
TEST_F(TextLayoutCacheTest, AChangedTextFontRectangleOrFormatIsLaidOutAnew) {
    // Holds everything a draw depends on here, so a case can copy first and replace a single part
    // of it.
    struct Call {
        LOGFONTA font;
        const char* text;
        RECT rect;
        UINT format;
    };
    const Call first{logFont("微软雅黑", 16), "空军 佣兵 医生", {0, 0, 100, 80}, DT_WORDBREAK | DT_CENTER};
    struct Case {
        const char* name;
        Call changed;
    } cases[] = {
        {"text", {first.font, "空军 佣兵 祭司", first.rect, first.format}},
        {"font height", {logFont("微软雅黑", 18), first.text, first.rect, first.format}},
        {"font weight", {logFont("微软雅黑", 16, FW_BOLD), first.text, first.rect, first.format}},
        {"italic", {logFont("微软雅黑", 16, FW_NORMAL, 1), first.text, first.rect, first.format}},
        {"underline", {logFont("微软雅黑", 16, FW_NORMAL, 0, 1), first.text, first.rect, first.format}},
        {"wrap width", {first.font, first.text, {0, 0, 50, 80}, first.format}},
        {"alignment", {first.font, first.text, first.rect, DT_WORDBREAK | DT_RIGHT}},
        {"unwrapped", {first.font, first.text, first.rect, DT_SINGLELINE | DT_CENTER}},
        {"prefix taken", {first.font, "空军 &佣兵 医生", first.rect, first.format}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts with nothing kept but what the draw of first leaves behind, so a layout
        // from an earlier case can't stand in for a new one.
        detail::forgetTextLayouts();
        Canvas before(200, 80, first.font);
        RECT r = first.rect;
        DrawTextA(before.dc, first.text, -1, &r, first.format);
        const std::size_t made = detail::textLayoutsMade();

        Canvas warm(200, 80, k.changed.font);
        r = k.changed.rect;
        DrawTextA(warm.dc, k.changed.text, -1, &r, k.changed.format);
        // Exactly one more: no increase would mean a stale layout was used, and two would mean the
        // call laid its text out twice.
        EXPECT_EQ(detail::textLayoutsMade(), made + 1);

        // Forgetting again forces the cold draw to lay out the changed call itself. Otherwise it
        // would reuse warm's layout and the comparison would prove nothing.
        detail::forgetTextLayouts();
        Canvas cold(200, 80, k.changed.font);
        r = k.changed.rect;
        DrawTextA(cold.dc, k.changed.text, -1, &r, k.changed.format);
        EXPECT_EQ(warm.bytes(), cold.bytes());
        // Guards the case itself: a change that left the picture as it was could not reveal a
        // wrongly shared layout.
        EXPECT_NE(warm.bytes(), before.bytes());
    }
}

// Measuring does not depend on the bitmap, so 10 by 10 pixels are enough. The short text is
// measured again after the long one to show that the longer result has not replaced it. The same
// string is then measured in a larger font on the same DC, which would fail if sizes were kept by
// text alone.
TEST_F(TextLayoutCacheTest, MeasuresFollowTheTextAndFont) {
    Canvas c(10, 10, logFont("微软雅黑", 16));
    SIZE a, b, again;
    const std::string one = "佣兵", two = "佣兵佣兵";
    GetTextExtentPoint32A(c.dc, one.c_str(), int(one.size()), &a);
    GetTextExtentPoint32A(c.dc, two.c_str(), int(two.size()), &b);
    GetTextExtentPoint32A(c.dc, one.c_str(), int(one.size()), &again);
    EXPECT_GT(b.cx, a.cx);
    EXPECT_EQ(again.cx, a.cx);
    TEXTMETRICA small, large;
    GetTextMetricsA(c.dc, &small);
    const LOGFONTA bigFont = logFont("微软雅黑", 40);
    HFONT big = CreateFontIndirectA(&bigFont);
    HGDIOBJ old = SelectObject(c.dc, big);
    GetTextMetricsA(c.dc, &large);
    SIZE wide;
    GetTextExtentPoint32A(c.dc, one.c_str(), int(one.size()), &wide);
    SelectObject(c.dc, old);
    DeleteObject(big);
    EXPECT_GT(large.tmHeight, small.tmHeight);
    EXPECT_GT(wide.cx, a.cx);
}

// A strip one pixel wide or high, moved over every column and row around the text:
// inside the strip the pixels are those of the unclipped drawing, so skipping a
// caption that lies outside the clip never loses a fringe of its glyphs.
TEST_F(TextLayoutCacheTest, TextOutsideTheClipIsSkippedWithoutLosingAPixel) {
    // Bold, italic and underlined on purpose: slanted glyphs can reach past their advance width,
    // and that overhang is what a too narrow skip test would lose.
    const LOGFONTA f = logFont("微软雅黑", 24, FW_BOLD, 1, 1);
    const int w = 140, h = 50;
    struct Draw {
        const char* name;
        bool textOut;
        UINT format;
    } draws[] = {
        {"DrawTextA, no clip", false, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOCLIP},
        {"DrawTextA, cut at the rectangle", false, DT_SINGLELINE | DT_VCENTER | DT_CENTER},
        {"TextOutA", true, 0},
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.name);
        // Builds its rectangle and text afresh on each call, so the whole drawing and the strips
        // get identical arguments and differ in the clip alone.
        auto draw = [&](Canvas& c) {
            RECT r{30, 10, 110, 40};
            const std::string text = "Wg比分";
            if (d.textOut) TextOutA(c.dc, 20, 8, text.c_str(), int(text.size()));
            else DrawTextA(c.dc, text.c_str(), -1, &r, d.format);
        };
        Canvas whole(w, h, f);
        draw(whole);
        const auto all = whole.bytes();
        // Without this check a call that drew nothing would pass for every strip, since white
        // would equal white.
        ASSERT_NE(all, Canvas(w, h, f).bytes());  // something was drawn
        const int stride = cairo_image_surface_get_stride(whole.surface());
        // Checks both sides of the clip: pixels inside must match the unclipped drawing, and
        // pixels outside must still be white. The stride is taken from whole, which holds because
        // the canvases are equal in size, and a pixel takes 4 bytes. The right and bottom edges
        // are exclusive.
        auto sameInside = [&](const Canvas& c, int left, int top, int right, int bottom) {
            const auto got = c.bytes();
            const std::vector<unsigned char> white = Canvas(w, h, f).bytes();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool inside = x >= left && x < right && y >= top && y < bottom;
                    const auto at = std::size_t(y) * std::size_t(stride) + std::size_t(x) * 4;
                    const auto& expected = inside ? all : white;
                    if (std::memcmp(&got[at], &expected[at], 4) != 0) return false;
                }
            return true;
        };
        for (int x = 0; x < w; ++x) {
            Canvas c(w, h, f);
            // The right edge of a clip rectangle is exclusive, so x to x + 1 leaves a single
            // column. Over the loop each of the 140 columns is tried, including those the text
            // never reaches, where the strip must stay white.
            IntersectClipRect(c.dc, x, 0, x + 1, h);
            draw(c);
            EXPECT_TRUE(sameInside(c, x, 0, x + 1, h)) << "column " << x;
        }
        for (int y = 0; y < h; ++y) {
            Canvas c(w, h, f);
            IntersectClipRect(c.dc, 0, y, w, y + 1);
            draw(c);
            EXPECT_TRUE(sameInside(c, 0, y, w, y + 1)) << "row " << y;
        }
    }
}

}  // namespace
}  // namespace win32::testing
