/*
 * Draws a button from the picture that matches its state. A custom-draw notification arrives at
 * the parent, onParentNotify checks the sender's kind, and paintStateImage composes snapshot and
 * picture off-screen before copying them to the control. State, pictures and snapshot are
 * properties of the control and are read again for each paint. A snapshot must already exist,
 * since this code only reads it.
 */
#include "picture/state_button.h"

#include "picture/picture_box_painting.h"
#include "picture/subclassing.h"

namespace picture {
namespace {

const char* stateImageKey(std::intptr_t drawState) {
    switch (static_cast<DrawState>(drawState)) {
    case DrawState::Overlay:
        return key::OverlImage;
    case DrawState::Down:
        return key::DownImage;
    case DrawState::Disabled:
        return key::DisableImage;
    // A value without its own case also lands here, so the caller gets a valid property name for
    // every number.
    default:
        return key::NormalImage;
    }
}

gdiplus::GpImage* imageProperty(win32::HWND control, const char* name) {
    return reinterpret_cast<gdiplus::GpImage*>(readProperty(control, name));
}

}  // namespace

std::intptr_t getDrawState(win32::HWND control) { return readProperty(control, key::DrawState); }

// Example: in state Down with no picture under key::DownImage, the first lookup gives nullptr and
// the one under key::NormalImage is returned.
gdiplus::GpImage* pickStateImage(win32::HWND control, std::intptr_t drawState) {
    if (gdiplus::GpImage* image = imageProperty(control, stateImageKey(drawState)))
        return image;
    return imageProperty(control, key::NormalImage);
}

win32::LRESULT onParentNotify(win32::HWND parent, win32::UINT message, win32::WPARAM wParam,
                              win32::LPARAM lParam) {
    // A notification without its header is only forwarded.
    if (const auto* header = reinterpret_cast<const win32::NMHDR*>(lParam)) {
        // No DC is passed on, so the drawing goes to the control's window DC and not to the one in
        // the notification.
        if (controlKind(header->hwndFrom) == ControlKind::StateButtonKind && header->code == win32::NM_CUSTOMDRAW)
            paintStateImage(header->hwndFrom);
    }
    // For a custom-draw notification the returned value steers the control's further drawing, and
    // that choice stays with the parent's own procedure.
    return callSavedProc(parent, message, wParam, lParam);
}

void paintStateImage(win32::HWND control, win32::HDC dc) {
    win32::HBITMAP snapshot = getCacheBitmap(control);
    if (snapshot == nullptr)
        return;
    const auto [w, h] = windowSize(control);
    // The window DC starts at the corner of the window rectangle, the same area that windowSize
    // measures.
    win32::HDC target = dc != nullptr ? dc : win32::GetWindowDC(control);

    win32::HDC memoryDc = win32::CreateCompatibleDC(target);
    win32::HBITMAP composition = win32::CreateCompatibleBitmap(target, w, h);
    win32::HGDIOBJ previous = win32::SelectObject(memoryDc, composition);
    gdiplus::GpGraphics* graphics = nullptr;
    gdiplus::GdipCreateFromHDC(memoryDc, &graphics);

    gdiplus::GpBitmap* copy = nullptr;
    gdiplus::GdipCreateBitmapFromHBITMAP(snapshot, nullptr, &copy);
    auto* copyImage = reinterpret_cast<gdiplus::GpImage*>(copy);
    gdiplus::GdipDrawImageRect(graphics, copyImage, 0, 0, gdiplus::REAL(w), gdiplus::REAL(h));
    gdiplus::GdipDisposeImage(copyImage);

    // With neither a state picture nor a normal one, the blit shows the bare snapshot.
    if (gdiplus::GpImage* picture = pickStateImage(control, getDrawState(control)))
        drawPictureInMode(graphics, picture, readProperty(control, key::BackType), w, h);

    win32::BitBlt(target, 0, 0, w, h, memoryDc, 0, 0, win32::SRCCOPY);

    // The composition has to be deselected before it can be deleted.
    win32::SelectObject(memoryDc, previous);
    win32::DeleteObject(composition);
    win32::DeleteDC(memoryDc);
    gdiplus::GdipDeleteGraphics(graphics);
    if (dc == nullptr)
        win32::ReleaseDC(control, target);
}

}  // namespace picture
