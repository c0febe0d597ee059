#pragma once
// The transparent picture control: takes over a child window and draws a picture
// with per-pixel transparency over a snapshot of what its parent painted beneath
// it. The object holds only the bound window; all other state lives in window
// properties of that window and of its parent, where the replacement window
// procedures find it.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "picture/window_properties.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/window.h"

namespace picture {

// Decoded pictures are GDI+ images; nullptr is no picture.
using Picture = gdiplus::GpImage*;

// The virtual operations stand in the order of the control's operation table.
class PngPictureBox {
public:
    PngPictureBox() = default;
    // Leaves the bound window, its procedure, styles and properties as they are.
    virtual ~PngPictureBox();

    virtual std::unique_ptr<PngPictureBox> copy() const;
    virtual bool attachWindow(win32::HWND window);
    virtual win32::HWND handle() const;
    virtual std::intptr_t setProperty(const char* name, std::intptr_t value);
    virtual std::intptr_t getProperty(const char* name) const;
    virtual win32::LRESULT send(win32::UINT message, win32::WPARAM wParam, win32::LPARAM lParam);
    virtual void setToolTip(const char* text, bool atPointer = true);
    virtual void move(std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
                      std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt,
                      bool noRedraw = false);
    virtual win32::HWND windowHandle() const;
    virtual bool isAlive() const;
    virtual void refresh();
    virtual win32::LRESULT sendToWindow(win32::UINT message, win32::WPARAM wParam, win32::LPARAM lParam);
    virtual win32::HWND create(win32::HWND parent, int x, int y, int width, int height);
    virtual void attachPictureBox(win32::HWND window, Picture picture = nullptr);
    virtual void setImage(Picture picture);
    virtual void setImageBytes(std::span<const std::uint8_t> bytes);
    virtual void setDrawMode(DrawMode mode);

protected:
    PngPictureBox(const PngPictureBox&) = default;
    PngPictureBox& operator=(const PngPictureBox&) = default;

private:
    win32::HWND boundWindow = nullptr;
};

// The caption every picture box gets; nothing draws or reads it.
inline constexpr const char* PictureBoxCaption = "Zelkor真彩控件.图片框";

}  // namespace picture
