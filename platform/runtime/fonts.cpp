/*
 * Turns form fonts into GDI fonts and measures text with them. fontFor looks a description up in a
 * map shared by all callers and creates the font through logFontFor only on a miss; releaseFonts
 * empties that map. The measuring functions each select the given font into a memory DC of their
 * own, so they need no window.
 */
#include "platform/runtime/fonts.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/runtime/gdi_handles.h"

namespace runtime::detail {
namespace {

using FontKey = std::tuple<std::string, int, int, int, int, int, int, int>;

std::map<FontKey, GdiObject>& cache() {
    static std::map<FontKey, GdiObject> fonts;
    return fonts;
}

}  // namespace

win32::LOGFONTA logFontFor(const Font& font) {
    win32::LOGFONTA lf;
    const bool defaultFont = font.face.empty();
    int height = font.height > 0 ? font.height : DefaultHeight;
    // A negative lfHeight asks GDI for the character height; a positive one would mean the cell
    // height, which includes internal leading, and give smaller letters.
    lf.lfHeight = -height;  // character height
    lf.lfWeight = font.weight;
    lf.lfCharSet = win32::BYTE(font.charset);
    lf.lfOutPrecision = win32::BYTE(font.outPrecision);
    lf.lfClipPrecision = win32::BYTE(font.clipPrecision);
    lf.lfQuality = win32::BYTE(font.quality);
    lf.lfPitchAndFamily = win32::BYTE(font.pitchAndFamily);
    std::string_view face = defaultFont ? std::string_view(DefaultFace) : std::string_view(font.face);
    // Keeps one byte for the terminating zero; a longer face name is cut.
    std::size_t n = std::min(face.size(), sizeof(lf.lfFaceName) - 1);
    std::memcpy(lf.lfFaceName, face.data(), n);
    lf.lfFaceName[n] = '\0';
    return lf;
}

win32::HFONT fontFor(const Font& font) {
    // Holds each field that logFontFor reads; one left out would let two different fonts share a
    // handle. Defaults are not resolved here, so heights 0 and 12 get separate entries though both
    // ask for 12 pixels.
    FontKey key{font.face,          font.height,        font.weight,        font.charset,
                font.pitchAndFamily, font.outPrecision, font.clipPrecision, font.quality};
    auto& fonts = cache();
    auto it = fonts.find(key);
    // The map's GdiObject keeps the handle, and callers receive only a plain copy of it.
    if (it != fonts.end()) return it->second.get();
    auto lf = logFontFor(font);
    win32::HFONT made = win32::CreateFontIndirectA(&lf);
    fonts.emplace(key, GdiObject(made));
    return made;
}

void releaseFonts() { cache().clear(); }

win32::SIZE measureText(win32::HFONT font, std::string_view text) {
    MemoryDc dc;
    dc.selectFont(font);
    win32::SIZE size;
    win32::GetTextExtentPoint32A(dc.get(), text.data(), int(text.size()), &size);
    return size;
}

int lineHeight(win32::HFONT font) {
    MemoryDc dc;
    dc.selectFont(font);
    win32::TEXTMETRICA tm;
    // Falls back to 12 + 4 = 16 pixels, so callers get a positive height even when the metrics
    // fail.
    if (!win32::GetTextMetricsA(dc.get(), &tm) || tm.tmHeight <= 0) return DefaultHeight + 4;
    return int(tm.tmHeight);
}

}  // namespace runtime::detail
