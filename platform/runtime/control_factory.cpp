/*
 * Builds a loaded window's controls from the descriptions in its form. Each description becomes a
 * Control, and for kinds that have a window of their own createControl then makes the child window
 * and enters its handle in the shared handle map, where window procedures look their control up.
 * Group boxes are made in a first pass because the other controls may use them as parent windows.
 * A last step puts the list back into table order.
 */
#include "platform/runtime/control_factory.h"

#include "platform/runtime/combo_box.h"
#include "platform/runtime/fonts.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/text_utf8.h"
#include "platform/runtime/window_classes.h"

namespace runtime::detail {
namespace {

const char* classFor(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button: return ButtonClass;
    case ControlKind::EditBox: return EditClass;
    case ControlKind::ComboBox: return ComboClass;
    case ControlKind::Label: return LabelClass;
    case ControlKind::PictureBox: return PictureClass;
    case ControlKind::GroupBox: return GroupClass;
    // These two kinds have no window; createControl returns before it would ask for their class.
    case ControlKind::TransparentLabel:
    case ControlKind::FileDialog: break;
    }
    return nullptr;
}

// Finds the container by name among the controls made so far. An empty or unknown name, a control
// that is no group box, or a group box whose window could not be made all lead to the form's own
// window.
win32::HWND holderFor(const LoadedWindow& window, const ControlDesc& desc) {
    if (desc.container.empty()) return window.hwnd;
    Control* group = window.find(desc.container);
    if (group && group->kind() == ControlKind::GroupBox && group->hwnd) return group->hwnd;
    return window.hwnd;
}

win32::HWND createChild(const char* className, const char* text, win32::LONG style, int x, int y, int w,
                        int h, win32::HWND parent, int id) {
    // For a child window the menu parameter carries its identifier; the step through intptr_t
    // widens the int to pointer size.
    return win32::CreateWindowExA(0, className, text, style, x, y, w, h, parent,
                                  reinterpret_cast<win32::HMENU>(std::intptr_t(id)),
                                  win32::GetModuleHandleA(nullptr), nullptr);
}

void createControl(LoadedWindow& window, const ControlDesc& desc, int id) {
    auto control = std::make_shared<Control>();
    control->form = window.form;
    // Points into the form's table and copies nothing, so desc must be an element of
    // window.form->controls. createControls later compares this address.
    control->desc = &desc;
    control->holder = holderFor(window, desc);
    control->font = fontFor(desc.font);
    control->caption = validUtf8(desc.caption);
    control->visible = desc.visible;
    // Added before any window is made, so controls without a window can be found by name too.
    window.controls.push_back(control);
    auto& handles = state().controlByHandle;

    switch (desc.kind) {
    case ControlKind::TransparentLabel:
        // A plain pointer: window.controls owns the label, and reordering that list moves the
        // shared pointers, not the Control.
        window.labels.push_back(control.get());
        return;
    case ControlKind::FileDialog:
        return;
    case ControlKind::PictureBox:
        control->picture = std::vector<std::uint8_t>(desc.picture.begin(), desc.picture.end());
        control->pixels = decodePicture(control->picture);
        break;
    case ControlKind::EditBox:
        control->edit = std::make_unique<EditState>();
        control->edit->text = control->caption;
        // Caret and anchor both at the end: nothing is selected and typing appends.
        control->edit->caret = control->edit->anchor = control->edit->text.size();
        break;
    case ControlKind::ComboBox:
        // The field starts empty and no entry is chosen; the caption does not go into it.
        control->edit = std::make_unique<EditState>();
        control->combo = std::make_unique<ComboState>();
        break;
    default:
        break;
    }

    win32::LONG style = win32::WS_CHILD | win32::WS_CLIPSIBLINGS;
    if (desc.visible) style |= win32::WS_VISIBLE;
    if (control->takesFocus()) style |= win32::WS_TABSTOP;
    // Keeps the window's own painting off the children inside it: a group box's controls, or a
    // combo box's field.
    if (desc.kind == ControlKind::GroupBox || desc.kind == ControlKind::ComboBox) style |= win32::WS_CLIPCHILDREN;
    // An edit box paints its text from EditState, so its window gets none.
    const char* text = desc.kind == ControlKind::EditBox ? "" : control->caption.c_str();
    control->hwnd = createChild(classFor(desc.kind), text, style, desc.x, desc.y, desc.width, desc.height,
                                control->holder, id);
    // The control stays in the list without a handle, so code that uses hwnd has to test it.
    if (!control->hwnd) return;
    handles[control->hwnd] = control;
    if (desc.kind == ControlKind::EditBox) control->edit->hwnd = control->hwnd;
    if (desc.kind == ControlKind::ComboBox) {
        // The field inside the frame, left of the drop-down button.
        const int fieldWidth = std::max(0, desc.width - dropButtonWidth(*control) - 2);
        // For a box of 120 by 24 the button is 17 wide, so the field is 101 by 22 at (1, 1) and
        // ends before the button, which starts at x 103.
        control->edit->hwnd = createChild(EditClass, "", win32::WS_CHILD | win32::WS_VISIBLE, 1, 1, fieldWidth,
                                          std::max(0, desc.height - 2), control->hwnd, 0);
        // Frame and field lead to the same Control, which is why each window procedure checks
        // which handle it was called for.
        if (control->edit->hwnd) handles[control->edit->hwnd] = control;
    }
}

}  // namespace

void createControls(LoadedWindow& window) {
    const auto& controls = window.form->controls;
    std::vector<const ControlDesc*> order;
    for (const auto& desc : controls)
        if (desc.kind == ControlKind::GroupBox) order.push_back(&desc);
    for (const auto& desc : controls)
        if (desc.kind != ControlKind::GroupBox) order.push_back(&desc);
    // The identifier is the position in the table plus one, whatever the order of creation: the
    // third entry gets 3 even when it is made first.
    for (const ControlDesc* desc : order) createControl(window, *desc, int(desc - controls.data()) + 1);
    // The table order is the tab order; group boxes were made first only so that
    // their controls could be placed in them.
    std::vector<std::shared_ptr<Control>> byTable;
    // Each description made exactly one control, so matching by address restores the table's order
    // without loss.
    for (const auto& desc : controls)
        for (const auto& control : window.controls)
            if (control->desc == &desc) byTable.push_back(control);
    window.controls = std::move(byTable);
}

}  // namespace runtime::detail
