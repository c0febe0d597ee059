/*
 * Answers the messages of a loader window whose thread, picture and block are kept in window
 * properties. On destruction it handles them in that order, and a left press can turn into a
 * window drag. Each message also goes to DefWindowProcA, whose result is returned.
 */
#include "picture/picture_memory.h"
#include "picture/picture_module.h"
#include "picture/window_properties.h"
#include "platform/com/com.h"
#include "platform/win32/thread.h"

namespace picture {

win32::LRESULT loaderDialogProc(win32::HWND window, win32::UINT message, win32::WPARAM wParam,
                                win32::LPARAM lParam) {
    switch (message) {
    case win32::WM_DESTROY: {
        // The thread may still use the picture and the block: it ends first.
        if (auto thread = reinterpret_cast<win32::HANDLE>(readProperty(window, key::Thread))) {
            win32::TerminateThread(thread, 0);
            win32::CloseHandle(thread);
        }
        if (auto image = reinterpret_cast<gdiplus::GpImage*>(readProperty(window, key::Image)))
            disposePicture(image);
        // disposePicture has already freed any block kept with the picture, so this property must
        // hold a different block, or it would be freed twice.
        if (auto block = reinterpret_cast<win32::HGLOBAL>(readProperty(window, key::Stream)))
            com::GlobalFree(block);
        return win32::DefWindowProcA(window, message, wParam, lParam);
    }
    case win32::WM_LBUTTONDOWN: {
        // The default handling runs first and its result is returned even when a drag follows.
        const win32::LRESULT result = win32::DefWindowProcA(window, message, wParam, lParam);
        if (readProperty(window, key::HitMove) == 1) {
            // As if the caption had been pressed: the window follows the mouse.
            win32::ReleaseCapture();
            win32::SendMessageA(window, win32::WM_NCLBUTTONDOWN, win32::WPARAM(win32::HTCAPTION), 0);
        }
        return result;
    }
    default:
        return win32::DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace picture
