#pragma once
// The GDI+ flat subset that the picture control uses.

#include <cstddef>
#include <cstdint>

#include "platform/com/com.h"
#include "platform/win32/types.h"

namespace gdiplus {

using REAL = float;
using win32::HBITMAP;
using win32::HDC;
using win32::ULONG_PTR;

enum GpStatus : int {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
};

struct GdiplusStartupInput {
    std::uint32_t GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    win32::BOOL SuppressBackgroundThread = win32::FALSE;
    win32::BOOL SuppressExternalCodecs = win32::FALSE;
};
struct GdiplusStartupOutput {
    void* NotificationHook = nullptr;
    void* NotificationUnhook = nullptr;
};

// Opaque objects; an image carries its decoded pixels.
struct GpImage;
struct GpBitmap;  // every GpBitmap is a GpImage
struct GpGraphics;
using HPALETTE = void*;

GpStatus GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);

// Decodes PNG, JPEG, GIF (frame 0 of an animation), BMP, ICO and TIFF. Anything
// else, damaged or cut-short data included, gives a status other than Ok.
GpStatus GdipLoadImageFromStream(com::IStream* stream, GpImage** image);
GpStatus GdipImageSelectActiveFrame(GpImage* image, const com::GUID* dimension, std::uint32_t index);
GpStatus GdipImageGetFrameCount(GpImage* image, const com::GUID* dimension, std::uint32_t* count);
GpStatus GdipGetImageDimension(GpImage* image, REAL* width, REAL* height);
GpStatus GdipGetImageWidth(GpImage* image, std::uint32_t* width);
GpStatus GdipGetImageHeight(GpImage* image, std::uint32_t* height);
GpStatus GdipDisposeImage(GpImage* image);

GpStatus GdipCreateFromHDC(HDC hdc, GpGraphics** graphics);
GpStatus GdipDeleteGraphics(GpGraphics* graphics);
// An opaque copy of the bitmap's pixels.
GpStatus GdipCreateBitmapFromHBITMAP(HBITMAP bitmap, HPALETTE palette, GpBitmap** result);
// Draws with per-pixel alpha over what is there, scaled with a good filter.
GpStatus GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width, REAL height);

// For tests and leak checks: images alive now.
std::size_t GdipImagesAlive();

// The frame dimension identifier of pictures with frames in time.
inline constexpr com::GUID FrameDimensionTime = {
    0x6AEDBD6D, 0x3FB5, 0x418A, {0x83, 0xA6, 0x7F, 0x45, 0x22, 0x9D, 0xC8, 0x72}};

}  // namespace gdiplus
