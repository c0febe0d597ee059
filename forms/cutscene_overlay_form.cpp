// The cutscene overlay: both team names and the large pictures of the picks. The
// stacking of the five character boxes is set by the overlay's creation event. The
// boxes' stored default portraits never show (a slot paints every box), so none is kept.

#include "assets/builtin_pictures.h"
#include "desk/overlay_setup.h"
#include "forms/control_rows.h"
#include "forms/form_builders.h"
#include "forms/overlay_window.h"

namespace forms {

using namespace rows;
using runtime::Align;

runtime::FormDesc cutsceneOverlayForm() {
    runtime::FormDesc form = overlayWindow("CutsceneOverlay", "过场画面", assets::cutsceneBackground());
    form.onCreated = CutsceneOverlay::onCreated;

    const runtime::Font teamName = overlayFont("微软雅黑", 56, 700);
    form.controls = {
        transparentLabel("ts", {240, 712, 344, 56}, "", teamName, Align::Center),
        transparentLabel("th", {832, 712, 344, 56}, "", teamName, Align::Center),
        pictureBox("sur1", {24, 240, 344, 456}, Shown::No),
        pictureBox("sur2", {304, 160, 344, 456}, Shown::No),
        pictureBox("sur3", {816, 160, 344, 456}, Shown::No),
        pictureBox("sur4", {1024, 240, 344, 456}, Shown::No),
        pictureBox("hun", {528, 0, 416, 560}, Shown::No),
        pictureBox("logos", {40, 706, 104, 104}, Shown::No),
        pictureBox("logoh", {1288, 706, 104, 104}, Shown::No),
    };
    return form;
}

}  // namespace forms
