#pragma once
// Fonts and text layout through pango.

#include <pango/pangocairo.h>

#include <string>

#include "platform/win32/gdi.h"

namespace win32::detail {

constexpr int DefaultFontHeight = 12;
constexpr const char* DefaultFamily = "Noto Sans CJK SC";

// The pango family list for a face of the forms. Every face resolves to our CJK
// family first: the Windows faces are absent here, and fontconfig would silently
// substitute a Latin font with synthesized bold.
std::string familyList(const char* face, std::size_t maxLength);
PangoFontDescription* fontDescription(const LOGFONTA& font);

}  // namespace win32::detail
