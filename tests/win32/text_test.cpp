// Fonts and text: which face pango really uses, sizes, DrawTextA's formats.

#include <cstring>

#include "tests/win32/win32_fixture.h"

namespace win32::testing {
namespace {

using TextTest = Win32Test;

// The caller owns the returned font and deletes it after selecting the previous object back into
// the DC.
HFONT font(const char* face, LONG height, LONG weight = FW_NORMAL) {
    LOGFONTA lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = GB2312_CHARSET;
    std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
    return CreateFontIndirectA(&lf);
}

// A white memory bitmap to draw text on, and where its ink went.
struct Canvas {
    // No font or text colour is selected, so a test that sets none draws with the DC's defaults.
    // The default background is opaque white, so it leaves no ink on the white bitmap.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ previous;
    int width, height;
    Canvas(int w, int h) : bitmap(CreateCompatibleBitmap(dc, w, h)), width(w), height(h) {
        previous = SelectObject(dc, bitmap);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
    }
    ~Canvas() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    bool inked(int x, int y) const { return GetPixel(dc, x, y) != RGB(255, 255, 255); }
    // Gives the smallest rectangle around the pixels that are not white, with right and bottom
    // exclusive: a lone pixel at 3,4 gives 3,4,4,5. On a blank canvas the starting values remain,
    // so right is less than left, and callers can test for that.
    RECT ink() const {
        RECT r{width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (inked(x, y)) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }
    // Counts partly covered edge pixels in full, since anything other than pure white is ink.
    int inkCount() const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += inked(x, y);
        return n;
    }
};

TEST_F(TextTest, EveryFaceOfTheFormsResolvesToNotoSansCjkSc) {
    const char* faces[] = {"微软雅黑", "@微软雅黑", "黑体", "", "Microsoft YaHei", "SimHei", "Arial"};
    const char* samples[] = {"比分", "123", "Score W0 L0 D0", "求生者 监管者"};
    for (const char* face : faces)
        for (LONG weight : {FW_NORMAL, FW_BOLD}) {
            HFONT f = font(face, -16, weight);
            // Han, digits and Latin are asked for separately, because font fallback works by
            // character and one script could resolve to another family than the next.
            for (const char* sample : samples)
                EXPECT_EQ(ResolvedFontFamily(f, sample), "Noto Sans CJK SC") << face << " / " << sample;
            DeleteObject(f);
        }
    EXPECT_EQ(ResolvedFontFamily(GetStockObject(DEFAULT_GUI_FONT), "后台"), "Noto Sans CJK SC");
    // A null font yields an empty family name, and a null description yields no font.
    EXPECT_EQ(ResolvedFontFamily(nullptr, "x"), "");
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
}

TEST_F(TextTest, HeightIsTheCharacterHeightInPixelsWhateverItsSign) {
    HDC dc = CreateCompatibleDC(nullptr);
    for (LONG height : {12, 24, 48}) {
        for (LONG sign : {-1, 1}) {
            HFONT f = font("微软雅黑", sign * height);
            HGDIOBJ old = SelectObject(dc, f);
            SIZE size;
            // The length is in bytes: each of these two characters takes three in UTF-8. At height
            // 24 the expected width is 2 * 24 = 48, give or take a pixel for rounding.
            ASSERT_TRUE(GetTextExtentPoint32A(dc, "中中", 6, &size));
            // CJK ideographs advance one em each.
            EXPECT_NEAR(double(size.cx), 2.0 * height, 1.0) << height;
            EXPECT_GE(size.cy, height) << height;
            TEXTMETRICA tm;
            ASSERT_TRUE(GetTextMetricsA(dc, &tm));
            EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
            EXPECT_GE(tm.tmHeight, height);
            SelectObject(dc, old);
            DeleteObject(f);
        }
    }
    SIZE size;
    EXPECT_TRUE(GetTextExtentPoint32A(dc, "中", 3, &size));  // the default font: 12 pixels
    EXPECT_NEAR(double(size.cx), 12.0, 1.0);
    EXPECT_FALSE(GetTextExtentPoint32A(dc, nullptr, 3, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(dc, "a", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "a", 1, &size));
    DeleteDC(dc);
}

TEST_F(TextTest, BoldIsHeavier) {
    int ink[2];
    int i = 0;
    // The order of the weights matters, as it puts the regular count in ink[0] and the bold one in
    // ink[1].
    for (LONG weight : {FW_NORMAL, FW_BOLD}) {
        Canvas c(200, 40);
        HFONT f = font("黑体", -24, weight);
        HGDIOBJ old = SelectObject(c.dc, f);
        TextOutA(c.dc, 0, 0, "比分 12", int(std::strlen("比分 12")));
        ink[i++] = c.inkCount();
        SelectObject(c.dc, old);
        DeleteObject(f);
    }
    // Bold must have over a quarter more ink, so 400 pixels in regular call for more than 500. A
    // mere difference could come from antialiasing.
    EXPECT_GT(ink[1], ink[0] * 5 / 4);
}

TEST_F(TextTest, CalcRectMeasuresWithoutDrawing) {
    Canvas c(200, 100);
    SIZE extent;
    GetTextExtentPoint32A(c.dc, "一键关闭", int(std::strlen("一键关闭")), &extent);
    // Starts one pixel wide and high, so the sizes checked below can only come from the measuring
    // call. It does not start at 0,0, which is why the checks use differences rather than right
    // and bottom.
    RECT r{10, 10, 11, 11};
    int height = DrawTextA(c.dc, "一键关闭", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(height, extent.cy);
    EXPECT_EQ(r.right - r.left, extent.cx);
    EXPECT_EQ(r.bottom - r.top, extent.cy);
    EXPECT_EQ(c.inkCount(), 0);
}

TEST_F(TextTest, WordBreakWrapsALongCaptionOntoMoreLines) {
    Canvas c(200, 100);
    // At the default 12 pixels the three characters take about 36 of the 72 and give the height of
    // one line. The longer caption has five such characters, about 60, and its Latin letters no
    // longer fit.
    RECT one{0, 0, 72, 0};
    int single = DrawTextA(c.dc, "换主场", -1, &one, DT_CALCRECT | DT_WORDBREAK);
    RECT wrapped{0, 0, 72, 0};
    int two = DrawTextA(c.dc, "换主场队伍LOGO", -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
    // One pixel of slack allows for rounding when two line heights are added up.
    EXPECT_GE(two, 2 * single - 1);
    EXPECT_EQ(wrapped.right, 72);
    RECT line{0, 0, 72, 0};
    // DT_SINGLELINE wins over DT_WORDBREAK: the height stays that of one line and the rectangle
    // grows past 72 instead.
    int unwrapped = DrawTextA(c.dc, "换主场队伍LOGO", -1, &line, DT_CALCRECT | DT_SINGLELINE | DT_WORDBREAK);
    EXPECT_EQ(unwrapped, single);
    EXPECT_GT(line.right, 72);
}

TEST_F(TextTest, CentredBothWaysInTheRectangle) {
    struct Case {
        const char* name;
        UINT format;
    } cases[] = {
        {"single line", DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {"wrapped", DT_CENTER | DT_VCENTER | DT_WORDBREAK},
    };
    // The caption is about 36 pixels wide and fits the 120 in both cases, so the second checks
    // centring under DT_WORDBREAK and not line breaking. Here DT_VCENTER is expected to work
    // without DT_SINGLELINE too.
    for (const Case& k : cases) {
        Canvas c(120, 60);
        RECT r{0, 0, 120, 60};
        DrawTextA(c.dc, "一一一", -1, &r, k.format);
        RECT ink = c.ink();
        ASSERT_GT(ink.right, ink.left) << k.name;
        EXPECT_NEAR(double(ink.left), double(120 - ink.right), 2.0) << k.name;
        // Looser than the horizontal check, because the line box is what gets centred and a flat
        // stroke need not lie in the middle of it.
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 30.0, 4.0) << k.name;
    }
}

TEST_F(TextTest, TextIsCutAtTheRectangleUnlessNoClip) {
    for (bool noClip : {false, true}) {
        Canvas c(200, 40);
        RECT r{0, 0, 30, 40};
        DrawTextA(c.dc, "MMMMMMMMMM", -1, &r, DT_SINGLELINE | (noClip ? DT_NOCLIP : 0));
        bool beyond = false;
        for (int y = 0; y < 40; ++y)
            for (int x = 30; x < 200; ++x) beyond |= c.inked(x, y);
        // Checks both directions: ink past column 30 is an error with clipping and required with
        // DT_NOCLIP.
        EXPECT_EQ(beyond, noClip);
    }
}

TEST_F(TextTest, ColourAndBackgroundModes) {
    Canvas c(100, 30);
    SetTextColor(c.dc, RGB(255, 0, 0));
    SetBkColor(c.dc, RGB(0, 0, 255));
    RECT r{0, 0, 100, 30};
    DrawTextA(c.dc, "■", -1, &r, DT_SINGLELINE);
    EXPECT_EQ(GetPixel(c.dc, 1, 1), RGB(0, 0, 255));  // opaque: the background colour behind the text
    // The blue background counts as ink too, so this rectangle covers the whole text box. The loop
    // then counts pure red alone, leaving out edge pixels blended with blue.
    RECT ink = c.ink();
    int reds = 0;
    for (int y = int(ink.top); y < ink.bottom; ++y)
        for (int x = int(ink.left); x < ink.right; ++x) reds += GetPixel(c.dc, x, y) == RGB(255, 0, 0);
    EXPECT_GT(reds, 10);

    Canvas t(100, 30);
    SetBkMode(t.dc, TRANSPARENT);
    SetBkColor(t.dc, RGB(0, 0, 255));
    DrawTextA(t.dc, "x", -1, &r, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
    EXPECT_EQ(GetPixel(t.dc, 1, 1), RGB(255, 255, 255));
    // Bottom right alignment is judged by the first ink: past column 80 of 100 and below row 10 of
    // 30.
    EXPECT_GT(t.ink().left, 80);
    EXPECT_GT(t.ink().top, 10);
}

TEST_F(TextTest, BadTextAndArgumentsAreHarmless) {
    Canvas c(50, 20);
    RECT r{0, 0, 50, 20};
    EXPECT_EQ(DrawTextA(c.dc, nullptr, -1, &r, 0), 0);
    EXPECT_EQ(DrawTextA(c.dc, "a", -1, nullptr, 0), 0);
    EXPECT_EQ(DrawTextA(nullptr, "a", -1, &r, 0), 0);
    // Malformed UTF-8 of several kinds: a three-byte sequence broken off by FF, which is never
    // valid, a lead byte followed by a space, and a four-byte sequence cut short by the end of the
    // text.
    const char broken[] = "\xE4\xB8\xFF\xC3 ok \xF0\x9F";
    EXPECT_GT(DrawTextA(c.dc, broken, -1, &r, DT_WORDBREAK), 0);
    EXPECT_TRUE(TextOutA(c.dc, 0, 0, broken, int(sizeof broken - 1)));
    EXPECT_GT(DrawTextA(c.dc, "&&&", 2, &r, 0), 0);  // a length shorter than the text
    RECT inverted{50, 20, 0, 0};
    // The result is not checked, since the point is that a rectangle with negative width and
    // height does no harm.
    DrawTextA(c.dc, "abc", -1, &inverted, DT_WORDBREAK | DT_CENTER | DT_VCENTER);
    HFONT huge = font("黑体", 1 << 30);
    HGDIOBJ old = SelectObject(c.dc, huge);
    SIZE size;
    EXPECT_TRUE(GetTextExtentPoint32A(c.dc, "a", 1, &size));
    SelectObject(c.dc, old);
    DeleteObject(huge);
}

// With prefixes taken, the doubled ampersand becomes one and the single one disappears, leaving
// three characters, &ab. With DT_NOPREFIX all five are measured, so that rectangle must come out
// wider.
TEST_F(TextTest, PrefixCharactersAreTakenUnlessNoPrefix) {
    Canvas c(200, 30);
    RECT a{0, 0, 0, 0}, b{0, 0, 0, 0};
    DrawTextA(c.dc, "&&a&b", -1, &a, DT_CALCRECT | DT_SINGLELINE);
    DrawTextA(c.dc, "&&a&b", -1, &b, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_LT(a.right, b.right);
}

}  // namespace
}  // namespace win32::testing
