// The ban/pick overlay: team names, records, small scores, players' names, and the
// picture boxes that the picture slots paint. Later rows lie above earlier ones: the
// map's box reaches under the fourth pick and the two built-in logos, which lie above
// it, so that a map picture as wide as its box never hides the pick. The fourth
// player's name, a label, lies beneath every box; a map picture narrower than
// 272:123 (the sample maps, any 16:9 picture) leaves it clear.

#include "assets/builtin_pictures.h"
#include "desk/overlay_setup.h"
#include "forms/control_rows.h"
#include "forms/form_builders.h"
#include "forms/overlay_window.h"

namespace forms {

using namespace rows;
using runtime::Align;

runtime::FormDesc banPickOverlayForm() {
    runtime::FormDesc form = overlayWindow("BanPickOverlay", "bp前台", assets::banPickBackground());
    form.onCreated = BanPickOverlay::onCreated;

    const runtime::Font teamName = overlayFont("微软雅黑", 29, 700);
    const runtime::Font record = overlayFont("微软雅黑", 19, 400);
    const runtime::Font smallScore = overlayFont("@微软雅黑", 56, 700);
    const runtime::Font player = overlayFont("黑体", 24, 700);

    form.controls = {
        transparentLabel("sur", {288, 3, 296, 48}, "", teamName, Align::Center),
        transparentLabel("hun", {864, 3, 296, 48}, "", teamName, Align::Center),
        transparentLabel("wlds", {368, 45, 152, 32}, "W0 L0 D0", record, Align::Center),
        transparentLabel("wldh", {928, 46, 152, 32}, "W0 L0 D0", record, Align::Center),
        transparentLabel("sx", {600, 7, 48, 64}, "0", smallScore, Align::Left),
        transparentLabel("hx", {805, 6, 48, 64}, "0", smallScore, Align::Left),
        transparentLabel("sn1", {-2, 767, 144, 40}, "", player, Align::Center),
        transparentLabel("sn2", {144, 767, 144, 40}, "", player, Align::Center),
        transparentLabel("sn3", {287, 767, 144, 40}, "", player, Align::Center),
        transparentLabel("sn4", {434, 767, 144, 40}, "", player, Align::Center),
        transparentLabel("hn", {1015, 767, 280, 40}, "", player, Align::Center),

        // Survivor bans from the right edge leftwards, hunter bans from the left.
        pictureBox("sb1", {1388, 568, 41, 41}, Shown::No),
        pictureBox("sb2", {1334, 568, 41, 41}, Shown::No),
        pictureBox("sb3", {1279, 568, 41, 41}, Shown::No),
        pictureBox("sb4", {1227, 568, 41, 41}, Shown::No),
        pictureBox("sb5", {1172, 568, 41, 41}, Shown::No),
        pictureBox("sb6", {1116, 569, 41, 41}, Shown::No),
        pictureBox("hb1", {14, 571, 36, 36}, Shown::No),
        pictureBox("hb2", {67, 571, 36, 36}, Shown::No),
        pictureBox("hb3", {120, 571, 36, 36}, Shown::No),
        pictureBox("map", {534, 687, 360, 123}, Shown::No),
        pictureBox("sp1", {0, 620, 140, 144}, Shown::No),
        pictureBox("sp2", {145, 620, 140, 144}, Shown::No),
        pictureBox("sp3", {289, 620, 140, 144}, Shown::No),
        pictureBox("sp4", {433, 620, 140, 144}, Shown::No),
        pictureBox("hp", {1008, 620, 280, 144}, Shown::No),
        pictureBox("logos", {45, 1, 80, 80}, Shown::No),
        pictureBox("logoh", {1328, 1, 80, 80}, Shown::No),
        pictureBox("Tarvok", {744, 619, 80, 72}, Shown::Yes),
        pictureBox("id5", {584, 632, 128, 56}, Shown::Yes),
    };
    return form;
}

}  // namespace forms
