#include "picture/picture_box_painting.h"
#include "picture/picture_memory.h"
#include "picture/procedures.h"
#include "picture/subclassing.h"

namespace picture {
namespace {

// The window takes its snapshot and its picture with it, so neither outlives it.
void releaseWindowState(win32::HWND window) {
    if (win32::HBITMAP snapshot = getCacheBitmap(window))
        win32::DeleteObject(snapshot);
    writeProperty(window, key::CacheBitmap, 0);
    disposePicture(reinterpret_cast<gdiplus::GpImage*>(readProperty(window, key::BackImage)));
    writeProperty(window, key::BackImage, 0);
}

}  // namespace

win32::LRESULT pictureBoxProc(win32::HWND window, win32::UINT message, win32::WPARAM wParam,
                              win32::LPARAM lParam) {
    switch (message) {
    case win32::WM_PAINT:
        paintPictureBox(window);
        return 0;
    case win32::WM_ERASEBKGND:
        return 1;  // never erased: the snapshot is the background
    case win32::WM_DESTROY:
        releaseWindowState(window);
        break;
    default:
        break;
    }
    return callSavedProc(window, message, wParam, lParam);
}

}  // namespace picture
