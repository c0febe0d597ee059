// The name strip: the five current players' names on their plates.

#include "assets/builtin_pictures.h"
#include "forms/control_rows.h"
#include "forms/form_builders.h"
#include "forms/overlay_window.h"

namespace forms {

using namespace rows;
using runtime::Align;

// The captions start empty. Centre alignment keeps a name of any length about the middle of its
// box: sn1 spans x 112 to 264, so its text centres on 188.
runtime::FormDesc nameStripOverlayForm() {
    runtime::FormDesc form = overlayWindow("NameStripOverlay", "name", assets::nameStripBackground());
    // One font serves all five labels; each call takes its own copy, so this one stays intact.
    const runtime::Font player = overlayFont("微软雅黑", 20, 700);
    form.controls = {
        transparentLabel("sn1", {112, 480, 152, 32}, "", player, Align::Center),
        transparentLabel("sn2", {376, 440, 152, 32}, "", player, Align::Center),
        transparentLabel("hn", {648, 376, 160, 32}, "", player, Align::Center),
        transparentLabel("sn3", {942, 442, 152, 32}, "", player, Align::Center),
        transparentLabel("sn4", {1171, 480, 152, 32}, "", player, Align::Center),
    };
    return form;
}

}  // namespace forms
