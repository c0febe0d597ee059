#pragma once
// The built-in window classes: "Static" and the tooltip class.

#include "platform/win32/types.h"

namespace win32 {

constexpr const char* WC_STATIC = "Static";
constexpr const char* TOOLTIPS_CLASSA = "tooltips_class32";

constexpr UINT TTM_ADDTOOLA = 0x0404;
constexpr UINT TTM_UPDATETIPTEXTA = 0x040C;
constexpr UINT TTM_SETMAXTIPWIDTH = 0x0418;
constexpr UINT TTF_CENTERTIP = 0x0002;
constexpr UINT TTF_SUBCLASS = 0x0010;

struct TOOLINFOA {
    UINT cbSize = sizeof(TOOLINFOA);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    ULONG_PTR uId = 0;
    RECT rect;
    HINSTANCE hinst = nullptr;
    LPSTR lpszText = nullptr;
    LPARAM lParam = 0;
};

// Edit notifications carried in WM_COMMAND's high word.
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_HSCROLL = 0x0601;
constexpr WORD EN_VSCROLL = 0x0602;
constexpr WORD BN_CLICKED = 0;

// The built-in classes register themselves on first use of the window system.
void RegisterBuiltInClasses();

}  // namespace win32
