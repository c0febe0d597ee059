/*
 * Paints a control in two passes. First the pixels already in the paint DC are saved as a bitmap,
 * then that bitmap and the picture are drawn together in a memory DC and copied back. The property
 * key::CacheBitmap links the passes: snapshotBackground replaces it, and composePicture returns at
 * once without it. The snapshot has to come first, or the picture would be captured into its own
 * background.
 */
#include "picture/picture_box_painting.h"

#include "picture/fit_size.h"
#include "platform/win32/window.h"

namespace picture {

// The size covers borders too and matches what GetWindowDC addresses. Right and bottom are
// exclusive: a rectangle from 100 to 300 is 200 wide.
WindowSize windowSize(win32::HWND window) {
    win32::RECT r;
    win32::GetWindowRect(window, &r);
    return {int(r.right - r.left), int(r.bottom - r.top)};
}

win32::HBITMAP getCacheBitmap(win32::HWND window) {
    return reinterpret_cast<win32::HBITMAP>(readProperty(window, key::CacheBitmap));
}

void paintPictureBox(win32::HWND window) {
    win32::PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    win32::BeginPaint(window, &ps);
    snapshotBackground(window, ps.hdc);
    composePicture(window, ps.hdc);
    win32::EndPaint(window, &ps);
}

win32::HBITMAP snapshotBackground(win32::HWND window, win32::HDC dc) {
    const auto [w, h] = windowSize(window);

    // The old snapshot goes before the new one is made.
    if (win32::HBITMAP old = getCacheBitmap(window))
        win32::DeleteObject(old);

    win32::HDC memoryDc = win32::CreateCompatibleDC(dc);
    // The bitmap is made to match dc, not memoryDc: a fresh memory DC holds a monochrome bitmap,
    // and a match for that would lose the colours.
    win32::HBITMAP snapshot = win32::CreateCompatibleBitmap(dc, w, h);
    win32::HGDIOBJ previous = win32::SelectObject(memoryDc, snapshot);

    win32::BitBlt(memoryDc, 0, 0, w, h, dc, 0, 0, win32::SRCCOPY);

    // The snapshot must leave the memory DC before GDI+ reads it in composePicture, as GDI+
    // expects a bitmap that is not selected into a DC.
    win32::SelectObject(memoryDc, previous);
    win32::DeleteDC(memoryDc);

    // The property owns the snapshot. The returned handle is only borrowed and ends with the next
    // snapshot or with the window.
    writeProperty(window, key::CacheBitmap, reinterpret_cast<std::intptr_t>(snapshot));
    return snapshot;
}

void drawPictureInMode(gdiplus::GpGraphics* graphics, gdiplus::GpImage* picture, std::intptr_t mode,
                       int width, int height) {
    gdiplus::REAL iw = 0;
    gdiplus::REAL ih = 0;
    gdiplus::GdipGetImageDimension(picture, &iw, &ih);
    switch (static_cast<DrawMode>(mode)) {
    case DrawMode::Stretch:
        gdiplus::GdipDrawImageRect(graphics, picture, 0, 0, gdiplus::REAL(width), gdiplus::REAL(height));
        break;
    case DrawMode::FitCenter: {
        const FittedSize fitted = fitSize(truncToInt(iw), truncToInt(ih), width, height);
        // Half of the spare room goes to each side: a fitted size of 100 x 100 in a 200 x 100 area
        // gives x = 50 and y = 0.
        const int x = truncToInt((double(width) - fitted.width) / 2.0);
        const int y = truncToInt((double(height) - fitted.height) / 2.0);
        gdiplus::GdipDrawImageRect(graphics, picture, gdiplus::REAL(x), gdiplus::REAL(y),
                                   gdiplus::REAL(fitted.width), gdiplus::REAL(fitted.height));
        break;
    }
    default:  // Natural: the picture's own size, cut off at the right and bottom
        gdiplus::GdipDrawImageRect(graphics, picture, 0, 0, iw, ih);
        break;
    }
}

void composePicture(win32::HWND window, win32::HDC dc) {
    win32::HBITMAP snapshot = getCacheBitmap(window);
    if (snapshot == nullptr)
        return;
    const auto [w, h] = windowSize(window);
    win32::HDC target = dc != nullptr ? dc : win32::GetWindowDC(window);

    win32::HDC memoryDc = win32::CreateCompatibleDC(target);
    win32::HBITMAP composition = win32::CreateCompatibleBitmap(target, w, h);
    win32::HGDIOBJ previous = win32::SelectObject(memoryDc, composition);

    gdiplus::GpGraphics* graphics = nullptr;
    gdiplus::GdipCreateFromHDC(memoryDc, &graphics);

    gdiplus::GpBitmap* copy = nullptr;
    // GDI+ makes its own copy of the pixels, so disposing copyImage leaves the snapshot usable for
    // the next call.
    gdiplus::GdipCreateBitmapFromHBITMAP(snapshot, nullptr, &copy);
    auto* copyImage = reinterpret_cast<gdiplus::GpImage*>(copy);
    gdiplus::GdipDrawImageRect(graphics, copyImage, 0, 0, gdiplus::REAL(w), gdiplus::REAL(h));
    gdiplus::GdipDisposeImage(copyImage);

    // Without a picture the control shows exactly what lies beneath it.
    if (auto* picture = reinterpret_cast<gdiplus::GpImage*>(readProperty(window, key::BackImage)))
        drawPictureInMode(graphics, picture, readProperty(window, key::BackType), w, h);

    win32::BitBlt(target, 0, 0, w, h, memoryDc, 0, 0, win32::SRCCOPY);

    // A bitmap cannot be deleted while it is selected into a DC, so the earlier one goes back
    // first.
    win32::SelectObject(memoryDc, previous);
    win32::DeleteObject(composition);
    win32::DeleteDC(memoryDc);
    gdiplus::GdipDeleteGraphics(graphics);

    // Only a DC fetched here is released; one passed in stays with the caller.
    if (dc == nullptr)
        win32::ReleaseDC(window, target);
}

void invalidateWithParent(win32::HWND window) {
    win32::RECT r;
    win32::GetWindowRect(window, &r);
    win32::HWND parent = win32::GetParent(window);

    win32::POINT p{r.left, r.top};
    // The parent is invalidated in its own client coordinates. With the control at screen x 350
    // and the parent's client area starting at 300, p.x becomes 50, and a width of 200 gives an
    // area from 50 to 250.
    win32::ScreenToClient(parent, &p);
    const win32::RECT area{p.x, p.y, p.x + (r.right - r.left), p.y + (r.bottom - r.top)};

    win32::InvalidateRect(parent, &area, win32::FALSE);
    win32::InvalidateRect(window, nullptr, win32::FALSE);
}

}  // namespace picture
