/*
 * Ties GDI handles and DC state to scopes, so that cleanup runs on every way out of a paint
 * routine. One type deletes the object it holds; the others undo what they did to a DC, putting
 * back the earlier selection or ending the paint. Locals are destroyed in reverse order of
 * declaration, and callers depend on that: a font scope goes before the paint whose DC it uses,
 * and an object must outlive the DC it is selected into.
 */
#pragma once
// Owners of the GDI handles that the runtime makes.

#include <utility>

#include "platform/win32/gdi.h"
#include "platform/win32/window.h"

namespace runtime::detail {

class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(win32::HGDIOBJ object) : object_(object) {}
    GdiObject(GdiObject&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    // Taking the argument by value leaves the old handle in it after the swap, so its destructor
    // deletes that handle.
    GdiObject& operator=(GdiObject other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~GdiObject() {
        if (object_) win32::DeleteObject(object_);
    }
    win32::HGDIOBJ get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    win32::HGDIOBJ object_ = nullptr;
};

// A memory DC, with the objects selected into it put back before it is deleted.
class MemoryDc {
public:
    explicit MemoryDc(win32::HDC compatibleWith = nullptr) : dc_(win32::CreateCompatibleDC(compatibleWith)) {}
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    ~MemoryDc() {
        if (!dc_) return;
        if (previousBitmap_) win32::SelectObject(dc_, previousBitmap_);
        if (previousFont_) win32::SelectObject(dc_, previousFont_);
        win32::DeleteDC(dc_);
    }
    win32::HDC get() const { return dc_; }
    void selectBitmap(win32::HBITMAP bitmap) {
        auto old = win32::SelectObject(dc_, bitmap);
        // Only the first selection is remembered: after bitmaps A and B, the destructor puts back
        // what was there before A.
        if (!previousBitmap_) previousBitmap_ = old;
    }
    void selectFont(win32::HFONT font) {
        auto old = win32::SelectObject(dc_, font);
        if (!previousFont_) previousFont_ = old;
    }

private:
    win32::HDC dc_ = nullptr;
    win32::HGDIOBJ previousBitmap_ = nullptr;
    win32::HGDIOBJ previousFont_ = nullptr;
};

// BeginPaint/EndPaint around one paint.
class PaintScope {
public:
    explicit PaintScope(win32::HWND hwnd) : hwnd_(hwnd) { dc_ = win32::BeginPaint(hwnd, &ps_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { win32::EndPaint(hwnd_, &ps_); }
    win32::HDC dc() const { return dc_; }
    const win32::RECT& area() const { return ps_.rcPaint; }

private:
    win32::HWND hwnd_;
    win32::PAINTSTRUCT ps_;
    win32::HDC dc_ = nullptr;
};

// The font selected into a DC for one scope.
class FontScope {
public:
    FontScope(win32::HDC dc, win32::HFONT font) : dc_(dc), previous_(win32::SelectObject(dc, font)) {}
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;
    ~FontScope() {
        if (previous_) win32::SelectObject(dc_, previous_);
    }

private:
    win32::HDC dc_;
    win32::HGDIOBJ previous_;
};

}  // namespace runtime::detail
