/*
 * Draws the captions of labels that have no window of their own into their holder, and invalidates
 * the holder where one changes. A change of caption or visibility calls invalidate on both sides
 * of the assignment, once for the old pixels and once for the new. The measured extent is cached
 * in the label, so whatever changes the caption must also reset it.
 */
#include "platform/runtime/transparent_labels.h"

#include <algorithm>

#include "platform/runtime/control_painting.h"
#include "platform/runtime/fonts.h"
#include "platform/runtime/text_utf8.h"
#include "platform/win32/window.h"

namespace runtime::detail {
namespace {

// DT_NOCLIP lets a long caption run past its box, which is why labelExtent measures the text;
// DT_NOPREFIX keeps an ampersand as a character.
constexpr win32::UINT LabelFormat = win32::DT_SINGLELINE | win32::DT_VCENTER | win32::DT_NOCLIP | win32::DT_NOPREFIX;

win32::RECT box(const Control& label) {
    const auto& d = *label.desc;
    return {d.x, d.y, d.x + d.width, d.y + d.height};
}

// Measuring a caption takes a pango layout; the old caption's extent is kept from when it
// was set, so a change measures only the new one.
void invalidate(Control& label) {
    // A hidden label has no pixels to refresh, so of the two calls in setLabelVisible just one has
    // an effect.
    if (!label.visible) return;
    if (!label.captionExtent) label.captionExtent = labelExtent(label);
    win32::InvalidateRect(label.holder, &*label.captionExtent, win32::FALSE);
}

}  // namespace

win32::RECT labelExtent(const Control& label) {
    win32::RECT r = box(label);
    if (label.caption.empty()) return r;
    win32::SIZE text = measureText(label.font, label.caption);
    const auto& d = *label.desc;
    win32::LONG left = d.x;
    // The offset goes negative for a caption wider than its box: at x 100, width 50 and text 80,
    // left is 85, and the extent with its margins runs from 82 to 168.
    if (d.align == Align::Center) left = d.x + (d.width - text.cx) / 2;
    else if (d.align == Align::Right) left = d.x + d.width - text.cx;
    win32::LONG top = d.y + (d.height - text.cy) / 2;
    // A little margin for glyphs that reach past their advance.
    constexpr int margin = 3;
    r.left = std::min(r.left, left - margin);
    r.right = std::max(r.right, left + text.cx + margin);
    r.top = std::min(r.top, top - margin);
    r.bottom = std::max(r.bottom, top + text.cy + margin);
    return r;
}

void drawTransparentLabels(const LoadedWindow& window, win32::HWND holder, win32::HDC dc) {
    int oldMode = win32::SetBkMode(dc, win32::TRANSPARENT);
    for (const Control* label : window.labels) {
        if (label->holder != holder || !label->visible || label->caption.empty()) continue;
        const auto& d = *label->desc;
        FontScope font(dc, label->font);
        win32::SetTextColor(dc, win32::RGB(d.textColor.r, d.textColor.g, d.textColor.b));
        win32::RECT r = box(*label);
        win32::DrawTextA(dc, label->caption.c_str(), int(label->caption.size()), &r,
                         LabelFormat | alignFormat(d.align));
    }
    win32::SetBkMode(dc, oldMode);
}

void setLabelCaption(Control& label, std::string_view caption) {
    std::string text = validUtf8(caption);
    if (text == label.caption) return;
    invalidate(label);
    label.caption = std::move(text);
    // Must come between the two calls: the first needs the old extent, the second has to measure
    // the new caption.
    label.captionExtent.reset();
    invalidate(label);
}

void setLabelVisible(Control& label, bool visible) {
    if (visible == label.visible) return;
    invalidate(label);
    label.visible = visible;
    invalidate(label);
}

void sendLabelToBottom(LoadedWindow& window, Control& label) {
    auto& labels = window.labels;
    auto it = std::find(labels.begin(), labels.end(), &label);
    if (it == labels.end()) return;
    labels.erase(it);
    // drawTransparentLabels paints from the front of this list, so the first entry lies beneath
    // the others.
    labels.insert(labels.begin(), &label);
    invalidate(label);
}

}  // namespace runtime::detail
