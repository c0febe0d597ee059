/*
 * Creates the window of a picture control and later moves or resizes it. create passes the new
 * static child window to attachPictureBox before returning it, while move works on handle() and
 * fills each value left out with the present one.
 */
#include "picture/png_picture_box.h"

#include "platform/win32/common_controls.h"

namespace picture {

win32::HWND PngPictureBox::create(win32::HWND parent, int x, int y, int width, int height) {
    win32::HWND window = win32::CreateWindowExA(win32::WS_EX_TRANSPARENT, win32::WC_STATIC, PictureBoxCaption,
                                                win32::WS_CHILD | win32::WS_VISIBLE | win32::SS_NOTIFY, x, y,
                                                width, height, parent, nullptr, nullptr, nullptr);
    attachPictureBox(window);
    return window;
}

void PngPictureBox::move(std::optional<int> x, std::optional<int> y, std::optional<int> width,
                         std::optional<int> height, bool noRedraw) {
    win32::HWND window = handle();
    win32::RECT r;
    win32::GetWindowRect(window, &r);

    win32::UINT flags = win32::SWP_NOZORDER;
    if (noRedraw)
        flags |= win32::SWP_NOREDRAW;
    if (!x && !y)
        flags |= win32::SWP_NOMOVE;
    if (!width && !height)
        flags |= win32::SWP_NOSIZE;

    // GetWindowRect answers in screen coordinates, but a child is placed relative to its parent's
    // client area. With that area at (100, 50), a window at (130, 70) becomes (30, 20).
    win32::POINT current{r.left, r.top};
    if (win32::HWND parent = win32::GetParent(window))
        win32::ScreenToClient(parent, &current);

    win32::SetWindowPos(window, nullptr, x.value_or(int(current.x)), y.value_or(int(current.y)),
                        width.value_or(int(r.right - r.left)), height.value_or(int(r.bottom - r.top)), flags);
}

}  // namespace picture
