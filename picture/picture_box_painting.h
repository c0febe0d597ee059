#pragma once
// Painting a picture box: snapshot what lies beneath, compose the picture over it
// off-screen, copy the result with one blit.

#include "picture/window_properties.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/gdi.h"

namespace picture {

void paintPictureBox(win32::HWND window);
// Replaces the window's background snapshot with the pixels at the DC's origin.
win32::HBITMAP snapshotBackground(win32::HWND window, win32::HDC dc);
// Draws snapshot and picture into the DC, or into the window DC when dc is nullptr.
void composePicture(win32::HWND window, win32::HDC dc = nullptr);
win32::HBITMAP getCacheBitmap(win32::HWND window);
// The parent repaints the area under the control first, so that the control's next
// snapshot holds fresh pixels of the parent rather than its own last drawing.
void invalidateWithParent(win32::HWND window);

// Width and height of the window rectangle.
struct WindowSize {
    int width = 0;
    int height = 0;
};
WindowSize windowSize(win32::HWND window);

// Draws the picture into a width x height area in a mode: Stretch fills it, FitCenter
// shrinks and centres, every other value draws the picture's own size at the top-left.
void drawPictureInMode(gdiplus::GpGraphics* graphics, gdiplus::GpImage* picture, std::intptr_t mode,
                       int width, int height);

}  // namespace picture
