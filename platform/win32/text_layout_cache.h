#pragma once
// Laid-out text kept between draws. Shaping a caption costs far more than showing
// it, and a repaint draws the same captions in the same fonts again and again.

#include <pango/pangocairo.h>

#include <cstddef>
#include <string>

#include "platform/win32/gdi_state.h"

namespace win32::detail {

// How a text is laid out: everything that can change where its glyphs go.
struct TextLayoutRequest {
    const GdiObject* font = nullptr;
    std::string text;  // as drawn: prefixes taken, line breaks as the format wants
    int underlineAt = -1;  // byte index of the mnemonic, or -1
    int wrapWidth = -1;  // pixels, or -1 for one unwrapped paragraph
    PangoAlignment alignment = PANGO_ALIGN_LEFT;
};

struct LaidOutText {
    PangoLayout* layout = nullptr;  // owned by the cache; valid until the next lookup
    PangoRectangle logical{};  // pixels, relative to the layout's origin
    PangoRectangle ink{};
};

// The layout for the request, made on this thread's measuring context and kept.
// Layouts do not depend on where they are shown: pango positions glyphs from the
// font and the context's scale only, and every context here is unscaled.
const LaidOutText& laidOutText(const TextLayoutRequest& request);

// The font's metrics for its language, kept like the layouts.
PangoFontMetrics* fontMetrics(const GdiObject& font);

// What identifies a font to the layouts: fonts never change once made, so this is
// worked out when the font is made.
std::string layoutKeyOf(const GdiObject& font);

// A cairo context on a 1x1 surface, for measuring and laying out on this thread.
cairo_t* measuringContext();

// For tests: how many layouts were made so far on this thread, and forgetting them all.
std::size_t textLayoutsMade();
void forgetTextLayouts();

}  // namespace win32::detail
