#pragma once
// The window-property keys of the picture control, its control kinds and draw
// modes. Every value is one pointer-sized property; an absent one reads as 0.

#include <cstdint>

#include "platform/win32/window.h"

namespace picture {

namespace key {
inline constexpr const char* Type = "PngControl_Type";
inline constexpr const char* WndProc = "PngControl_WndProc";
inline constexpr const char* BackType = "PngControl_BackType";
inline constexpr const char* CacheBitmap = "PngControl_CacheBitmap";
inline constexpr const char* BackImage = "PngControl_BackImage";
inline constexpr const char* NormalImage = "PngControl_NormalImage";
inline constexpr const char* OverlImage = "PngControl_OverlImage";
inline constexpr const char* DownImage = "PngControl_DownImage";
inline constexpr const char* DisableImage = "PngControl_DisableImage";
inline constexpr const char* DrawState = "Zelkor_DrawState";
inline constexpr const char* TextColor = "PngControl_TextColor";
inline constexpr const char* ToolTips = "Zelkor_ToolTips";
inline constexpr const char* Thread = "Zelkor_Thread";
inline constexpr const char* Image = "Zelkor_Image";
inline constexpr const char* Stream = "Zelkor_Stream";
inline constexpr const char* HitMove = "ZelkorHitMove";
}  // namespace key

// The value of "PngControl_Type". No kind has the value 1.
enum class ControlKind : std::intptr_t {
    None = 0,
    PictureBoxKind = 2,
    StateButtonKind = 3,
    TextBoxKind = 4,
};

// The value of "PngControl_BackType". Any value other than 1 and 2 draws as Natural.
enum class DrawMode : std::intptr_t {
    Natural = 0,
    Stretch = 1,
    FitCenter = 2,
};

// The value of "Zelkor_DrawState". Any value other than 1 to 3 is Normal.
enum class DrawState : std::intptr_t {
    Normal = 0,
    Overlay = 1,
    Down = 2,
    Disabled = 3,
};

inline std::intptr_t readProperty(win32::HWND window, const char* name) {
    return reinterpret_cast<std::intptr_t>(win32::GetPropA(window, name));
}

inline win32::BOOL writeProperty(win32::HWND window, const char* name, std::intptr_t value) {
    return win32::SetPropA(window, name, reinterpret_cast<win32::HANDLE>(value));
}

inline ControlKind controlKind(win32::HWND window) {
    return static_cast<ControlKind>(readProperty(window, key::Type));
}

}  // namespace picture
