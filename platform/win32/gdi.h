#pragma once
// Device contexts and GDI objects. Every pixel operation goes through cairo;
// text goes through pango.

#include "platform/win32/types.h"

#include <string>

namespace win32 {

constexpr DWORD SRCCOPY = 0x00CC0020;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// GetStockObject
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int DEFAULT_GUI_FONT = 17;

// DrawTextA formats
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

constexpr BYTE GB2312_CHARSET = 134;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

struct LOGFONTA {
    LONG lfHeight = 0;  // character height in pixels, either sign (pango's absolute size); 0: 12
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = DEFAULT_CHARSET;  // GB2312_CHARSET selects the zh-cn language
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[64] = {};  // UTF-8 face name as the forms give it ("微软雅黑", "黑体")
};

struct TEXTMETRICA {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
};

// ---- device contexts ---------------------------------------------------------------
HDC GetDC(HWND hwnd);        // client area, clipped to the window's visible area
HDC GetWindowDC(HWND hwnd);  // the whole window rectangle
int ReleaseDC(HWND hwnd, HDC hdc);
HDC CreateCompatibleDC(HDC hdc);  // hdc may be nullptr
BOOL DeleteDC(HDC hdc);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);  // returns the previous object of that type
HGDIOBJ GetCurrentObjectBitmap(HDC hdc);

// ---- bitmaps -----------------------------------------------------------------------
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);  // nullptr when too large or not positive
BOOL GetBitmapSize(HBITMAP bitmap, SIZE* size);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop);
COLORREF GetPixel(HDC hdc, int x, int y);  // CLR_INVALID outside
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// ---- objects ---------------------------------------------------------------------
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int which);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH GetSysColorBrush(int index);
HFONT CreateFontIndirectA(const LOGFONTA* font);
HPEN CreatePen(int style, int width, COLORREF color);
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// ---- drawing -----------------------------------------------------------------------
COLORREF SetTextColor(HDC hdc, COLORREF color);  // returns the previous colour
COLORREF GetTextColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);  // returns the previous mode
int GetBkMode(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polygon(HDC hdc, const POINT* points, int count);  // filled with the selected brush
// Text is UTF-8. Returns the height of the text drawn; DT_CALCRECT only measures into rect.
int DrawTextA(HDC hdc, LPCSTR text, int length, RECT* rect, UINT format);
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length);
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, SIZE* size);
BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics);
// Clipping in the DC's coordinates; intersects with what the DC already clips to.
// Each returns the kind of clip area left, or ERROR for a bad DC.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int GetClipBox(HDC hdc, RECT* rect);
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int saved);

// The face that pango actually uses for a font, for checking the font set-up.
// Empty for a bad handle.
std::string ResolvedFontFamily(HFONT font, const char* sampleText);

}  // namespace win32
