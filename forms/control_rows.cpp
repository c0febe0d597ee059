/*
 * Turns the arguments of one call into one control description by value, with no state kept
 * between calls. The builders of visible controls and the file dialog all go through row, which
 * sets kind, name and place, then add what their kind needs; fields they don't touch keep
 * ControlDesc's own defaults. The result can go straight into a form's controls or first through
 * in, which ties it to a group box.
 */
#include "forms/control_rows.h"

namespace forms::rows {

using runtime::ControlDesc;
using runtime::ControlKind;

namespace {

ControlDesc row(ControlKind kind, std::string name, Rect place) {
    ControlDesc control;
    control.kind = kind;
    control.name = std::move(name);
    control.x = place.x;
    control.y = place.y;
    control.width = place.width;
    control.height = place.height;
    return control;
}

}  // namespace

runtime::Font overlayFont(std::string face, int height, int weight) {
    runtime::Font font;
    // Compared before the next line moves face away; in the reverse order the test would read a
    // moved-from string. Any face other than an exact "黑体" gets 0x22.
    font.pitchAndFamily = face == "黑体" ? 0x31 : 0x22;
    font.face = std::move(face);
    font.height = height;
    font.weight = weight;
    font.charset = 134;
    font.outPrecision = 3;
    font.clipPrecision = 2;
    font.quality = 1;
    return font;
}

ControlDesc groupBox(std::string name, Rect place, std::string caption) {
    ControlDesc control = row(ControlKind::GroupBox, std::move(name), place);
    control.caption = std::move(caption);
    return control;
}

ControlDesc label(std::string name, Rect place, std::string caption) {
    ControlDesc control = row(ControlKind::Label, std::move(name), place);
    control.caption = std::move(caption);
    return control;
}

ControlDesc editBox(std::string name, Rect place) { return row(ControlKind::EditBox, std::move(name), place); }

ControlDesc comboBox(std::string name, Rect place, const std::vector<std::string>& entries) {
    ControlDesc control = row(ControlKind::ComboBox, std::move(name), place);
    control.entries = entries;
    return control;
}

ControlDesc button(std::string name, Rect place, std::string caption, runtime::Handler onClick) {
    ControlDesc control = row(ControlKind::Button, std::move(name), place);
    control.caption = std::move(caption);
    control.align = runtime::Align::Center;
    control.onClick = std::move(onClick);
    return control;
}

ControlDesc pictureBox(std::string name, Rect place, Shown shown) {
    ControlDesc control = row(ControlKind::PictureBox, std::move(name), place);
    control.visible = shown == Shown::Yes;
    return control;
}

// The empty braces make a Rect of zeros, so the dialog's row has no position or size.
ControlDesc fileDialog(std::string name) { return row(ControlKind::FileDialog, std::move(name), {}); }

ControlDesc transparentLabel(std::string name, Rect place, std::string caption, runtime::Font font,
                             runtime::Align align, runtime::Color colour) {
    ControlDesc control = row(ControlKind::TransparentLabel, std::move(name), place);
    control.caption = std::move(caption);
    control.font = std::move(font);
    control.align = align;
    control.textColor = colour;
    return control;
}

// Wraps another builder's result and changes only its container; x and y stay as given, and the
// group box's name is not checked here.
ControlDesc in(std::string groupBox, ControlDesc control) {
    control.container = std::move(groupBox);
    return control;
}

}  // namespace forms::rows
