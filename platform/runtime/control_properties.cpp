// Reading and writing control properties by window and control name. A window
// that is not loaded, or a control it does not have, reads empty and ignores writes.

#include "platform/runtime/edit_box.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/text_utf8.h"
#include "platform/runtime/transparent_labels.h"
#include "platform/runtime/services.h"

namespace runtime {

using detail::findControl;

bool readProperty(ControlRef ref, VisibleProperty) {
    auto [window, control] = findControl(ref);
    if (!control) return false;
    // Without a window there is no style to ask, so the stored flag answers.
    if (!control->hwnd) return control->visible;
    // Reads the control's own style bit, so a visible control inside a hidden group box still
    // reads true.
    return (win32::GetWindowLongA(control->hwnd, win32::GWL_STYLE) & win32::WS_VISIBLE) != 0;
}

void writeProperty(ControlRef ref, VisibleProperty, bool visible) {
    auto [window, control] = findControl(ref);
    if (!control) return;
    // A label without a window cannot be shown by ShowWindow, so the change goes to the label
    // code.
    if (control->kind() == ControlKind::TransparentLabel) {
        detail::setLabelVisible(*control, visible);
        return;
    }
    control->visible = visible;
    if (control->hwnd) win32::ShowWindow(control->hwnd, visible ? win32::SW_SHOW : win32::SW_HIDE);
}

std::string readProperty(ControlRef ref, TextProperty) {
    auto [window, control] = findControl(ref);
    if (!control) return {};
    // Combo boxes have an EditState too, so they read as the text now in the field, typed or
    // chosen, and not as their caption.
    if (control->edit) return control->edit->text;
    return control->caption;
}

void writeProperty(ControlRef ref, TextProperty, std::string_view text) {
    auto [window, control] = findControl(ref);
    if (!control) return;
    switch (control->kind()) {
    case ControlKind::EditBox:
        // Also raises the text-changed event, which the caption kinds below do not.
        detail::writeEditText(control->hwnd, text);
        return;
    case ControlKind::ComboBox:  // shows its chosen entry only
    case ControlKind::FileDialog:
    case ControlKind::PictureBox:
        return;
    case ControlKind::TransparentLabel:
        detail::setLabelCaption(*control, text);
        return;
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::GroupBox: {
        std::string caption = detail::validUtf8(text);
        // Compared after the UTF-8 clean-up, in the form in which captions are stored, so writing
        // the same caption again causes no repaint.
        if (caption == control->caption) return;
        control->caption = std::move(caption);
        win32::SetWindowTextA(control->hwnd, control->caption.c_str());
        win32::InvalidateRect(control->hwnd, nullptr, win32::FALSE);
        return;
    }
    }
}

PictureBytes readProperty(ControlRef ref, PictureProperty) {
    auto [window, control] = findControl(ref);
    // Returns the encoded bytes as they were written, not the decoded pixels.
    return control ? control->picture : PictureBytes{};
}

void writeProperty(ControlRef ref, PictureProperty, PictureBytes bytes) {
    auto [window, control] = findControl(ref);
    if (!control || control->kind() != ControlKind::PictureBox) return;
    // Decoded before the move below, which may leave bytes empty.
    control->pixels = decodePicture(bytes);
    control->picture = std::move(bytes);
    if (control->hwnd) win32::InvalidateRect(control->hwnd, nullptr, win32::FALSE);
}

FileDialogFields readProperty(ControlRef ref, DialogProperty) {
    auto [window, control] = findControl(ref);
    return control ? control->dialog : FileDialogFields{};
}

void writeProperty(ControlRef ref, DialogProperty, const FileDialogFields& fields) {
    auto [window, control] = findControl(ref);
    // Only a file dialog accepts the fields; reading them from another kind of control gives the
    // defaults.
    if (!control || control->kind() != ControlKind::FileDialog) return;
    control->dialog = fields;
}

}  // namespace runtime
