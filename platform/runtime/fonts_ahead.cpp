#include "platform/runtime/fonts_ahead.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <thread>

#include "platform/runtime/fonts.h"

namespace runtime::detail {
namespace {

// Joined at the latest when the process ends by returning from main, as it does
// when there is no display.
std::jthread& fontsAhead() {
    static std::jthread ahead;
    return ahead;
}

// The program's own face at the sizes of the desk's text and of the overlays'
// captions, in the scripts that they show.
void layOutSamples() {
    FcInit();
    PangoFontMap* map = pango_cairo_font_map_get_default();  // this thread's own
    PangoContext* context = pango_font_map_create_context(map);
    const std::string family = std::string(DefaultFace) + ",sans-serif";
    for (const auto& [size, weight] : {std::pair{DefaultHeight, PANGO_WEIGHT_NORMAL}, std::pair{24, PANGO_WEIGHT_BOLD}}) {
        PangoFontDescription* description = pango_font_description_new();
        pango_font_description_set_family(description, family.c_str());
        pango_font_description_set_absolute_size(description, double(size) * PANGO_SCALE);
        pango_font_description_set_weight(description, weight);
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_text(layout, "求生者监管者队伍名当前选手 0123456789 ABCabc", -1);
        PangoRectangle extents;
        pango_layout_get_pixel_extents(layout, nullptr, &extents);
        g_object_unref(layout);
        pango_font_description_free(description);
    }
    g_object_unref(context);
}

}  // namespace

void warmFontsAhead() {
    if (!fontsAhead().joinable()) fontsAhead() = std::jthread(layOutSamples);
}

void joinFontsAhead() {
    if (fontsAhead().joinable()) fontsAhead().join();
}

}  // namespace runtime::detail
