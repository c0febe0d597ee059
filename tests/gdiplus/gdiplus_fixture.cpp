/*
 * Puts encoded bytes through a global block and a stream into GDI+, and gives a test a
 * bitmap-backed memory DC to draw on. The constructor makes DC, bitmap, selection and graphics in
 * that order, and the destructor undoes them in reverse. It then compares the live image count
 * with the one taken at construction, so a test must dispose its images before it ends.
 */
#include "tests/gdiplus/gdiplus_fixture.h"

#include <cstring>

#include "platform/com/com.h"
#include "platform/win32/cairo_bridge.h"
#include "tests/support/test_pictures.h"

namespace gdiplustest {

gdiplus::GpStatus load(const Bytes& bytes, gdiplus::GpImage** image) {
    win32::HGLOBAL block = com::GlobalAlloc(com::GMEM_FIXED, bytes.size());
    // An empty vector may give a null data(), which memcpy must not get even for zero bytes.
    if (!bytes.empty())
        std::memcpy(com::GlobalLock(block), bytes.data(), bytes.size());
    com::GlobalUnlock(block);
    com::IStream* stream = nullptr;
    com::CreateStreamOnHGlobal(block, win32::FALSE, &stream);
    const gdiplus::GpStatus status = gdiplus::GdipLoadImageFromStream(stream, image);
    stream->Release();
    com::GlobalFree(block);
    return status;
}

Canvas::Canvas(int w, int h) : width(w), height(h) {
    dc = win32::CreateCompatibleDC(nullptr);
    bitmap = win32::CreateCompatibleBitmap(dc, width, height);
    previous = win32::SelectObject(dc, bitmap);
    EXPECT_EQ(gdiplus::GdipCreateFromHDC(dc, &graphics), gdiplus::Ok);
}

Canvas::~Canvas() {
    gdiplus::GdipDeleteGraphics(graphics);
    // GDI does not delete a bitmap that is still selected into a DC.
    win32::SelectObject(dc, previous);
    win32::DeleteObject(bitmap);
    win32::DeleteDC(dc);
    EXPECT_EQ(gdiplus::GdipImagesAlive(), imagesBefore);
}

void Canvas::fill(win32::COLORREF colour) {
    win32::HBRUSH brush = win32::CreateSolidBrush(colour);
    win32::RECT all{0, 0, width, height};
    win32::FillRect(dc, &all, brush);
    win32::DeleteObject(brush);
}

std::uint32_t Canvas::at(int x, int y) const {
    return testpictures::pixelAt(win32::bridge::bitmapSurface(bitmap), x, y);
}

}  // namespace gdiplustest
