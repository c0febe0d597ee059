// The procedure of every form's top-level window: its background, its
// transparent labels and its close box.

#include "platform/runtime/background_picture.h"
#include "platform/runtime/focus_order.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/transparent_labels.h"
#include "platform/runtime/window_classes.h"
#include "platform/runtime/window_services.h"

namespace runtime::detail {
namespace {

// The whole damaged area, colour and picture, also where no erase was asked for:
// picture controls snapshot what the window painted beneath them.
void paintBackground(LoadedWindow& window, win32::HDC dc, const win32::RECT& area) {
    int width = int(area.right - area.left);
    int height = int(area.bottom - area.top);
    if (width <= 0 || height <= 0) return;
    if (window.background) {
        MemoryDc source(dc);
        source.selectBitmap(window.background.get());
        win32::BitBlt(dc, int(area.left), int(area.top), width, height, source.get(), int(area.left),
                      int(area.top), win32::SRCCOPY);
        return;
    }
    win32::FillRect(dc, &area, window.backgroundBrush.get());
}

// Overlays have no close box and live until the program ends them: a window
// manager's close request (Alt+F4, a taskbar) must not take one off the air.
void closeByCloseBox(const std::shared_ptr<LoadedWindow>& window) {
    if (!win32::IsWindowEnabled(window->hwnd)) return;  // a modal window is open above it
    if (window->form->frame == Frame::None) return;
    if (window->form->onCloseRequested) {
        raise(window->form, window->form->onCloseRequested, {});
        return;
    }
    if (window->form->name == state().startWindow) {
        destroyAllWindows();
        endRun();
        return;
    }
    destroyLoadedWindow(window);
}

}  // namespace

win32::LRESULT formProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    auto window = windowFor(hwnd);
    if (!window) return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
    case win32::WM_ERASEBKGND:
        return 1;  // WM_PAINT paints everything
    case win32::WM_PAINT: {
        PaintScope paint(hwnd);
        paintBackground(*window, paint.dc(), paint.area());
        drawTransparentLabels(*window, hwnd, paint.dc());
        return 0;
    }
    case win32::WM_CLOSE:
        closeByCloseBox(window);
        return 0;
    case win32::WM_DESTROY:
        forgetWindow(window);
        return 0;
    case win32::WM_KEYDOWN:
        if (wParam == win32::VK_TAB) moveFocus(*window, nullptr, (lParam & win32::KF_SHIFT_HELD) != 0);
        return 0;
    default:
        break;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace runtime::detail
