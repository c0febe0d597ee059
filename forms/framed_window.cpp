/*
 * Fills in a window's name, title, place, frame and colour; controls and event handlers are left
 * for the calling builder to add.
 */
#include "forms/framed_window.h"

namespace forms {

runtime::FormDesc framedWindow(std::string name, std::string title, int width, int height, runtime::Color background) {
    runtime::FormDesc form;
    form.name = std::move(name);
    form.title = std::move(title);
    form.x = 50;
    form.y = 50;
    form.width = width;
    form.height = height;
    form.frame = runtime::Frame::FixedSingle;
    form.background = background;
    return form;
}

}  // namespace forms
