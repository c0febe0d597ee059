#include "picture/png_picture_box.h"

#include "picture/image_from_bytes.h"
#include "picture/picture_box_painting.h"
#include "picture/picture_memory.h"
#include "picture/procedures.h"
#include "picture/subclassing.h"

namespace picture {

PngPictureBox::~PngPictureBox() = default;

std::unique_ptr<PngPictureBox> PngPictureBox::copy() const {
    return std::unique_ptr<PngPictureBox>(new PngPictureBox(*this));
}

bool PngPictureBox::attachWindow(win32::HWND window) {
    if (!win32::IsWindow(window))
        return false;
    win32::HWND parent = win32::GetParent(window);
    // A parent that is itself a control of this module keeps its procedure.
    if (controlKind(parent) == ControlKind::None)
        subclassWindow(parent, parentProc);
    // The parent paints beneath the control, which shows it through its snapshot.
    changeStyle(window, win32::WS_CLIPSIBLINGS);
    changeExStyle(window, 0, win32::WS_EX_TRANSPARENT);
    changeStyle(parent, win32::WS_CLIPCHILDREN);
    boundWindow = window;
    return true;
}

win32::HWND PngPictureBox::handle() const { return boundWindow; }

std::intptr_t PngPictureBox::setProperty(const char* name, std::intptr_t value) {
    return writeProperty(boundWindow, name, value);
}

std::intptr_t PngPictureBox::getProperty(const char* name) const { return readProperty(boundWindow, name); }

win32::LRESULT PngPictureBox::send(win32::UINT message, win32::WPARAM wParam, win32::LPARAM lParam) {
    return win32::SendMessageA(boundWindow, message, wParam, lParam);
}

win32::HWND PngPictureBox::windowHandle() const { return boundWindow; }

bool PngPictureBox::isAlive() const { return win32::IsWindow(boundWindow) == 1; }

void PngPictureBox::refresh() { win32::InvalidateRect(boundWindow, nullptr, win32::FALSE); }

win32::LRESULT PngPictureBox::sendToWindow(win32::UINT message, win32::WPARAM wParam, win32::LPARAM lParam) {
    return send(message, wParam, lParam);
}

void PngPictureBox::attachPictureBox(win32::HWND window, Picture picture) {
    if (!attachWindow(window))
        return;  // a picture passed in stays with the caller
    writeProperty(window, key::Type, std::intptr_t(ControlKind::PictureBoxKind));
    win32::SetWindowTextA(window, PictureBoxCaption);
    subclassWindow(window, pictureBoxProc);
    if (picture != nullptr)
        setImage(picture);
}

void PngPictureBox::setImage(Picture picture) {
    // The picture belongs to the control from here on; with no window left to hold
    // it, nobody else would ever release it.
    if (!isAlive()) {
        disposePicture(picture);
        return;
    }
    const auto previous = reinterpret_cast<Picture>(getProperty(key::BackImage));
    setProperty(key::BackImage, reinterpret_cast<std::intptr_t>(picture));
    if (previous != nullptr && previous != picture)
        disposePicture(previous);
    invalidateWithParent(handle());
}

void PngPictureBox::setImageBytes(std::span<const std::uint8_t> bytes) { setImage(loadImageFromBytes(bytes)); }

void PngPictureBox::setDrawMode(DrawMode mode) { setProperty(key::BackType, static_cast<std::intptr_t>(mode)); }

}  // namespace picture
