#pragma once
// A memory DC with a bitmap selected, a GDI+ graphics on it, and pictures loaded
// through a stream on a global block, as the picture control does it.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/gdi.h"

namespace gdiplustest {

using Bytes = std::vector<std::uint8_t>;

// Loads through a fixed block and a stream that does not own it; both are
// released before returning. The status of GdipLoadImageFromStream.
gdiplus::GpStatus load(const Bytes& bytes, gdiplus::GpImage** image);

class Canvas : public testing::Test {
protected:
    explicit Canvas(int width = 72, int height = 72);
    ~Canvas() override;

    void fill(win32::COLORREF colour);
    // Premultiplied ARGB32 from the selected bitmap.
    std::uint32_t at(int x, int y) const;

    int width;
    int height;
    win32::HDC dc = nullptr;
    win32::HBITMAP bitmap = nullptr;
    win32::HGDIOBJ previous = nullptr;
    gdiplus::GpGraphics* graphics = nullptr;
    std::size_t imagesBefore = gdiplus::GdipImagesAlive();
};

}  // namespace gdiplustest
