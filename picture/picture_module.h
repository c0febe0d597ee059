#pragma once
// Start-up of the picture module: GDI+ for the whole run, the frame identifier by
// which every decode selects a picture's first frame, and the loader window class.

#include <cstdint>
#include <vector>

#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/window.h"

namespace picture {

inline constexpr const char* LoaderClassName = "ZelkorLoadDialog";
inline constexpr const char* FrameDimensionTimeText = "{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}";

// Runs once, before any window exists and before any other GDI+ call.
void initPictureModule();
// GdiplusStartup with version 1 and nothing suppressed; GDI+ is never shut down.
gdiplus::GpStatus startGdiPlus();
win32::ULONG_PTR gdiplusToken();

// The 16 bytes of the time frame dimension in a GUID's memory layout; nullptr before
// start-up and after releaseFrameDimensionId.
const std::uint8_t* frameDimensionId();
// The end of the run frees the buffer; a second call does nothing.
void releaseFrameDimensionId();

// The narrow text in UTF-16LE with its terminating zero, two bytes per code unit.
std::vector<std::uint8_t> ansiToWide(const char* text);

// Window procedure of the loader class: its destruction ends the window's thread,
// disposes its picture and frees its block; "ZelkorHitMove" 1 drags it by any point.
win32::LRESULT loaderDialogProc(win32::HWND window, win32::UINT message, win32::WPARAM wParam,
                                win32::LPARAM lParam);

}  // namespace picture
