/*
 * Prepares what the module relies on: GDI+, the bytes of the frame dimension GUID and the loader
 * window class. initPictureModule sets them up in that order, while the token and the GUID buffer
 * stay in variables of this file behind small accessors. The GUID text passes through ansiToWide
 * because CLSIDFromString takes wide characters.
 */
#include "picture/picture_module.h"

#include <cstring>
#include <memory>
#include <string>

#include "platform/com/com.h"
#include "platform/win32/gdi.h"

namespace picture {
namespace {

win32::ULONG_PTR token = 0;
std::unique_ptr<std::uint8_t[]> frameDimension;

constexpr std::size_t GuidBytes = 16;
static_assert(sizeof(com::GUID) == GuidBytes);

void registerLoaderClass() {
    auto record = std::make_unique<win32::WNDCLASSEXA>();
    record->cbSize = sizeof(win32::WNDCLASSEXA);
    record->style = win32::CS_HREDRAW | win32::CS_VREDRAW;
    record->lpfnWndProc = loaderDialogProc;
    record->cbClsExtra = 0;
    record->cbWndExtra = 0;
    record->hInstance = win32::GetModuleHandleA(nullptr);
    record->hIcon = nullptr;
    record->hCursor = win32::LoadCursorA(nullptr, win32::MAKEINTRESOURCEA(win32::IDC_ARROW));
    // A window class accepts a system colour index plus one in place of a brush; the one keeps
    // colour 0 apart from a null brush.
    record->hbrBackground = reinterpret_cast<win32::HBRUSH>(std::intptr_t(win32::COLOR_BTNFACE + 1));
    record->lpszMenuName = nullptr;
    record->lpszClassName = LoaderClassName;
    record->hIconSm = nullptr;
    // Windows copies the record, so it may be freed when this function returns.
    win32::RegisterClassExA(record.get());
}

}  // namespace

gdiplus::GpStatus startGdiPlus() {
    gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = 1;
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = win32::FALSE;
    input.SuppressExternalCodecs = win32::FALSE;
    // The output argument may be null only because the background thread is not suppressed.
    return gdiplus::GdiplusStartup(&token, &input, nullptr);
}

win32::ULONG_PTR gdiplusToken() { return token; }

// The buffer stays owned here; a pointer obtained earlier dangles after releaseFrameDimensionId or
// another initPictureModule.
const std::uint8_t* frameDimensionId() { return frameDimension.get(); }

void releaseFrameDimensionId() { frameDimension.reset(); }

std::vector<std::uint8_t> ansiToWide(const char* text) {
    if (text == nullptr)
        return {};
    // Length -1 makes the count include the terminating zero: "AB" gives n = 3 and six bytes, 41
    // 00 42 00 00 00.
    const int n = com::MultiByteToWideChar(com::CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 0)
        return {};
    std::u16string wide(std::size_t(n), u'\0');
    com::MultiByteToWideChar(com::CP_ACP, 0, text, -1, wide.data(), n);
    std::vector<std::uint8_t> bytes(2 * std::size_t(n), 0);
    // Low byte first by arithmetic, so the result does not depend on the machine's byte order.
    for (std::size_t i = 0; i < wide.size(); ++i) {
        bytes[2 * i] = std::uint8_t(wide[i] & 0xFF);
        bytes[2 * i + 1] = std::uint8_t(wide[i] >> 8);
    }
    return bytes;
}

void initPictureModule() {
    startGdiPlus();

    frameDimension.reset();
    frameDimension = std::make_unique<std::uint8_t[]>(GuidBytes);  // zero-filled

    const std::vector<std::uint8_t> text = ansiToWide(FrameDimensionTimeText);
    std::u16string wide(text.size() / 2, u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = char16_t(text[2 * i] | (text[2 * i + 1] << 8));
    com::GUID guid;
    // If the text does not parse, the buffer stays zero-filled and frameDimensionId still returns
    // a pointer.
    if (com::SUCCEEDED(com::CLSIDFromString(wide.c_str(), &guid)))
        std::memcpy(frameDimension.get(), &guid, GuidBytes);

    registerLoaderClass();
}

}  // namespace picture
