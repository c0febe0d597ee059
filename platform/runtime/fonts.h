#pragma once
// Fonts of the forms as GDI fonts, made once per distinct description, and text
// measured in them.

#include <string_view>

#include "platform/runtime/form.h"
#include "platform/win32/gdi.h"

namespace runtime::detail {

inline constexpr const char* DefaultFace = "Noto Sans CJK SC";
inline constexpr int DefaultHeight = 12;

win32::LOGFONTA logFontFor(const Font& font);
win32::HFONT fontFor(const Font& font);
void releaseFonts();

win32::SIZE measureText(win32::HFONT font, std::string_view text);  // one line
int lineHeight(win32::HFONT font);

}  // namespace runtime::detail
